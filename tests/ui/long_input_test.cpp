// A mebibyte in any field of any computation window, of digits, of blanks or of random bytes:
// the click ends in the window's own message and the result field keeps what it held.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <random>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "computationwindows.h"
#include "harness.h"
#include "ui/controls/fonts.h"

using namespace testing_ui;

namespace {

// 1 << 20 is 1,048,576 characters.
constexpr qsizetype kMebibyte = 1 << 20;

// The fixed seed 7 gives the same text on every run. Each byte is drawn from 1 to 255, so none is
// zero. fromLatin1 maps each byte to one character, so the string keeps the requested length,
// which the size check relies on.
QString randomBytes(qsizetype length) {
    std::mt19937 random(7);
    QByteArray raw(length, '\0');
    for (char& byte : raw) {
        byte = static_cast<char>(std::uniform_int_distribution(1, 255)(random));
    }
    return QString::fromLatin1(raw);
}

}  // namespace

class LongInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    // Three rows per input field of each computation window: digits, blanks and random bytes, each
    // named after its field. The three strings are built once and shared by every row.
    void aMebibyteGetsTheWindowsOwnMessage_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        const QString digits(kMebibyte, QLatin1Char('9'));
        const QString blanks(kMebibyte, QLatin1Char(' '));
        const QString bytes = randomBytes(kMebibyte);
        const auto& windows = computationWindows();
        for (int w = 0; w < static_cast<int>(windows.size()); ++w) {
            for (int f = 0; f < static_cast<int>(windows[w].inputs.size()); ++f) {
                const std::string name = windows[w].inputs[f].name;
                QTest::addRow("%s digits", name.c_str()) << w << f << digits;
                QTest::addRow("%s blanks", name.c_str()) << w << f << blanks;
                QTest::addRow("%s bytes", name.c_str()) << w << f << bytes;
            }
        }
    }

    void aMebibyteGetsTheWindowsOwnMessage() {
        QFETCH(int, window);
        QFETCH(int, field);
        QFETCH(QString, text);
        const ComputationWindow& design = computationWindows()[window];
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        // The window is opened by clicking its option on the main window; design.find then looks
        // it up.
        QTest::mouseClick(control<QRadioButton>(&main, design.option), Qt::LeftButton);
        QWidget* shown = design.find(h.forms);
        QVERIFY(shown != nullptr);
        // The other fields get their example values, so the long field is the only one the window
        // can refuse.
        for (int f = 0; f < static_cast<int>(design.inputs.size()); ++f) {
            control(shown, design.inputs[f].name)
                ->setText(f == field ? text : QString::fromLatin1(design.inputs[f].example));
        }
        QCOMPARE(control(shown, design.inputs[field].name)->text().size(), kMebibyte);
        // The result text is taken before the click, so the check after it shows that the refused
        // click left the result unchanged.
        const QString before = design.resultText(shown);

        QTest::mouseClick(control<QPushButton>(shown, design.goButton), Qt::LeftButton);
        // The click must produce at least one message, and every message must be one of the
        // window's own messages.
        QVERIFY(!h.messages.shown.isEmpty());
        for (const QString& message : h.messages.shown) {
            QVERIFY2(check::isOwnMessage(design.name, message.toStdString()), qPrintable(message));
        }
        QCOMPARE(design.resultText(shown), before);
    }
};

QTEST_MAIN(LongInputTest)
#include "long_input_test.moc"
