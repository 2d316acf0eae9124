// The computation windows, driven from the main window: how each opens, plays a click's
// outcome, keeps its result through a refusal and is built afresh by Reset.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/frmMain.h"
#include "calc/messages.h"
#include "computationwindows.h"
#include "harness.h"
#include "ui/controls/fonts.h"

using namespace testing_ui;

namespace {

// One window opened from its option in the main window.
struct Calculator {
    // Looks up the window's row by class name, shows the main window and clicks the radio option
    // named in that row, then asks the row's find for the window that click opened. If no window
    // opened, qFatal ends the whole run here, so a test never goes on with a null window.
    Calculator(Harness& h, const QString& name) : design(computationWindow(name.toStdString())) {
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, design.option), Qt::LeftButton);
        window = design.find(h.forms);
        if (window == nullptr) {
            qFatal("%s opened no window", design.option);
        }
    }

    // Types a text into each field in turn, and clicks the go button.
    void run(const QStringList& texts) {
        // Texts go to the input fields by position. Fewer texts than fields leaves the later
        // fields as they are, so run({}) only clicks go with whatever the fields already hold.
        // More texts than fields makes at() throw.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            typeInto(control(window, design.inputs.at(i).name), texts[i]);
        }
        QTest::mouseClick(control<QPushButton>(window, design.goButton), Qt::LeftButton);
    }
    // Types every field's example value and clicks go. For a one-line window this gives
    // design.exampleResult; frmAlpha, for instance, types 6, 4.5 and 2.4 and gets 0.56.
    void runExamples() {
        QStringList examples;
        for (const InputField& input : design.inputs) {
            examples << QString::fromLatin1(input.example);
        }
        run(examples);
    }
    // The frmGraph row reads its multi-line table field, and every other row reads its one-line
    // result field.
    QString result() const { return design.resultText(window); }

    // Where the placement rule puts the window, by its outer size, on the harness's screen of
    // 15,360 x 11,520 twips.
    QPoint placed() const {
        // The outer frame size in pixels is turned into twips at 15 to a pixel. For a 360 x 130
        // frame with divisor 2: left = (15360 − 5400) / 2 / 15 = 332 and top = (11520 − 1950) / 2
        // / 15 = 319. The division is in double, and qRound takes the nearest pixel.
        const QSize size = window->frameGeometry().size() * 15;
        return {qRound((15360 - size.width()) / design.leftDivisor / 15),
                qRound((11520 - size.height()) / 2.0 / 15)};
    }

    // Refers into the static table that computationWindows builds once, so it outlives every
    // Calculator.
    const ComputationWindow& design;
    ui::Form* window = nullptr;
};

// Rows for every computation window, or for those with one result line, by name.
void windowRows(bool withTheTable) {
    // Each data row is named and keyed by the window's class name. Passing false drops frmGraph,
    // whose result is a multi-line table and whose row has no one-line exampleResult.
    QTest::addColumn<QString>("name");
    for (const ComputationWindow& window : computationWindows()) {
        if (withTheTable || !window.listsATable()) {
            QTest::newRow(window.name) << QString(window.name);
        }
    }
}

// The refusal for r = -.2, matched exactly, spacing included, against what the message box was
// given.
const QString kLimitFour =
    QStringLiteral("For an inter-item correlation is -.2, there must be  4 or fewer items.");

}  // namespace

class CalculatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void opensFromItsOptionPlacedAndEmpty_data() { windowRows(true); }
    // Checks several things in turn. The caption and client size come from the design, and a
    // window is sizable exactly when its minimum and maximum sizes differ. The position must match
    // the placement rule, and the focus must be on the first input. Every field and the result
    // must start empty. The go button must be the default, so Enter in a field clicks it.
    void opensFromItsOptionPlacedAndEmpty() {
        QFETCH(QString, name);
        Harness h;
        Calculator calculator(h, name);
        QWidget* window = calculator.window;
        QCOMPARE(window->windowTitle(), QString(calculator.design.caption));
        QCOMPARE(window->size(), calculator.design.clientPixels);
        QCOMPARE(window->minimumSize() != window->maximumSize(), calculator.design.sizable);
        QCOMPARE(window->pos(), calculator.placed());
        QCOMPARE(window->focusWidget(), control(window, calculator.design.inputs[0].name));
        for (const InputField& input : calculator.design.inputs) {
            QVERIFY2(control(window, input.name)->text().isEmpty(), input.name);
        }
        QVERIFY(calculator.result().isEmpty());
        QVERIFY(control<QPushButton>(window, calculator.design.goButton)->isDefault());
    }

    // Each seen entry is the message text, a bar, then the result field's text at the moment that
    // box opened. An empty part after the bar means nothing had been written yet.
    void playsTheOutcomeInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("typed");
        // Each message with the result field's text at the moment it is shown, then the result.
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("result");

        // clang-format off
        QTest::newRow("alpha floored") << QString("frmAlpha") << QStringList{"6", "4.5", "2.4"}
                                       << QStringList() << "0.56";
        // An empty item count is refused with kItemsPositive before anything is written, and the
        // result stays empty.
        QTest::newRow("alpha without items")
            << QString("frmAlpha") << QStringList{"", "4.5", "2.4"}
            << QStringList{QString(calc::messages::kItemsPositive) + "|"} << "";
        QTest::newRow("alpha of one item") << QString("frmAlpha") << QStringList{"1", "4.5", "2.4"}
                                           << QStringList{QString(calc::messages::kErrorTrap) + "|"}
                                           << "";
        QTest::newRow("alpha without variances")
            << QString("frmAlpha") << QStringList{"6", "", ""}
            << QStringList{QString(calc::messages::kVariancesPositive) + "|"} << "";
        QTest::newRow("reliability") << QString("frmSbalpha") << QStringList{"7", ".15"}
                                     << QStringList() << "0.5526";
        QTest::newRow("limit refuses") << QString("frmSbalpha") << QStringList{"6", "-0.2"}
                                       << QStringList{kLimitFour + "|"} << "";
        // The warning opens while the result field is still empty, and -0.0715 is written only
        // after that box is closed.
        QTest::newRow("negative alpha warns first")
            << QString("frmRfromal") << QStringList{"5", "-.5"}
            << QStringList{QString(calc::messages::kNegativeAlpha) + "|"} << "-0.0715";
        QTest::newRow("count within tolerance") << QString("frmItemneed") << QStringList{".2", ".8"}
                                                << QStringList() << "16";
        // Two boxes open in turn. The first opens while the result is empty. The second opens
        // after 6 has been written, as its "|6" suffix shows. The 6 stays as the result
        // afterwards.
        QTest::newRow("both limit messages around the count")
            << QString("frmItemneed") << QStringList{"-.2", ".5"}
            << QStringList{kLimitFour + "|",
                           "For an inter-item correlation is -.2, there must be  4 or fewer "
                           "items, therefore,  6 is an invalid calculation.|6"}
            << "6";
        // A limit refusal followed by the missing desired reliability gives two boxes and writes
        // no count.
        QTest::newRow("limit then empty reliability")
            << QString("frmItemneed") << QStringList{"-.2", ""}
            << QStringList{kLimitFour + "|",
                           QString(calc::messages::kEnterDesiredReliability) + "|"}
            << "";
        QTest::newRow("word in a field") << QString("frmRfromal") << QStringList{"abc", ""}
                                         << QStringList{QString(calc::messages::kErrorTrap) + "|"}
                                         << "";
        // clang-format on
    }
    void playsTheOutcomeInOrder() {
        QFETCH(QString, name);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, seen);
        QFETCH(QString, result);
        Harness h;
        // holdOpen keeps each box open until closeBox is called, so the loop below can inspect the
        // window while each message is showing.
        h.messages.holdOpen = true;
        Calculator calculator(h, name);
        QStringList actual;
        // Records every box as it opens, together with the result text at that moment.
        h.messages.onShow = [&](const QString& text) {
            actual << text + "|" + calculator.result();
        };
        calculator.run(typed);
        // One box at a time, and nothing written while it is open.
        for (qsizetype closed = 0; h.messages.isOpen(); ++closed) {
            QCOMPARE(actual.size(), closed + 1);
            QCOMPARE(calculator.result(), actual.back().section('|', 1));
            h.messages.closeBox();
        }
        QCOMPARE(actual, seen);
        QCOMPARE(calculator.result(), result);
    }

    // An empty first field, then a word in the last: two messages, the result stays.
    void aRefusalKeepsTheEarlierResult_data() { windowRows(false); }
    // The first run sets the example result. Emptying the first field and clicking go gives the
    // first message. runExamples then retypes every field and clicks go, which must raise no
    // message, since the final count is only 2. A word in the last field gives the second message.
    // The example result survives both refusals.
    void aRefusalKeepsTheEarlierResult() {
        QFETCH(QString, name);
        Harness h;
        Calculator calculator(h, name);
        calculator.runExamples();
        QCOMPARE(calculator.result(), calculator.design.exampleResult);
        typeInto(control(calculator.window, calculator.design.inputs.front().name), "");
        calculator.run({});
        calculator.runExamples();
        typeInto(control(calculator.window, calculator.design.inputs.back().name), "word");
        calculator.run({});
        QCOMPARE(h.messages.shown.size(), 2);
        QCOMPARE(calculator.result(), calculator.design.exampleResult);
    }

    // Reset unloads the window and shows it again, built from its design: empty, and placed by
    // the rule again where the user had moved it.
    void resetBuildsTheWindowAfreshWherePlaced_data() { windowRows(true); }
    void resetBuildsTheWindowAfreshWherePlaced() {
        QFETCH(QString, name);
        Harness h;
        Calculator calculator(h, name);
        // Worked out before the move, so it is the rule's position rather than 10, 10.
        const QPoint placed = calculator.placed();
        calculator.runExamples();
        calculator.window->move(10, 10);
        QTest::mouseClick(control<QPushButton>(calculator.window, "cmdReset"), Qt::LeftButton);
        // After the release, find no longer returns the unloaded window. calculator.window still
        // points at the old one, so the fresh window is looked up through the design.
        releaseUnloadedWindows();
        QWidget* fresh = calculator.design.find(h.forms);
        QVERIFY(fresh != nullptr);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->pos(), placed);
        for (const InputField& input : calculator.design.inputs) {
            QVERIFY2(control(fresh, input.name)->text().isEmpty(), input.name);
        }
        QVERIFY(calculator.design.resultText(fresh).isEmpty());
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
