// What the alpha window alone has: its labels name its fields, Enter runs it, and closing it
// unloads it. What it shares with the other computation windows is in calculator_windows_test.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "harness.h"
#include "ui/controls/fonts.h"
#include "ui/windows/frmAlpha.h"

using namespace testing_ui;

namespace {

struct AlphaWindow {
    explicit AlphaWindow(Harness& h) : window(&h.forms.show<ui::frmAlpha>()) {}

    void run(const QString& k, const QString& scale, const QString& sum) {
        typeInto(control(window, "txt1k"), k);
        typeInto(control(window, "txt1sv"), scale);
        typeInto(control(window, "txt1siv"), sum);
        QTest::mouseClick(control<QPushButton>(window, "cmd1go"), Qt::LeftButton);
    }
    QString result() const { return control(window, "txt1alpha")->text(); }

    ui::frmAlpha* window;
};

}  // namespace

class AlphaWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void fieldsAreNamedByTheirLabels() {
        Harness h;
        AlphaWindow alpha(h);
        QCOMPARE(control<QLabel>(alpha.window, "Label3")->buddy(),
                 control(alpha.window, "txt1siv"));
        QCOMPARE(control<QLabel>(alpha.window, "Label4")->buddy(),
                 control(alpha.window, "txt1alpha"));
    }

    void enterPressesRun() {
        Harness h;
        AlphaWindow alpha(h);
        activate(alpha.window);
        typeInto(control(alpha.window, "txt1k"), "10");
        typeInto(control(alpha.window, "txt1sv"), "20");
        typeInto(control(alpha.window, "txt1siv"), "5");
        QTest::keyClick(control(alpha.window, "txt1siv"), Qt::Key_Return);
        QCOMPARE(alpha.result(), QStringLiteral("0.8333"));
    }

    void closingUnloadsSoTheNextShowIsFresh() {
        Harness h;
        AlphaWindow alpha(h);
        alpha.run("6", "4.5", "2.4");
        alpha.window->close();
        releaseUnloadedWindows();
        QCOMPARE(h.forms.find<ui::frmAlpha>(), nullptr);
        AlphaWindow again(h);
        QVERIFY(again.result().isEmpty());
        QVERIFY(control(again.window, "txt1k")->text().isEmpty());
    }
};

QTEST_MAIN(AlphaWindowTest)
#include "alpha_window_test.moc"
