// The menu of more computations, opened from the main window's new button, and its windows:
// each laid out by the common rules, run from the keyboard with the help's examples, refusing
// without writing, and built afresh by Reset; and their help, word for word.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/frmMain.h"
#include "app/frmMore.h"
#include "app/frmMoreHelp.h"
#include "calc/messages.h"
#include "harness.h"
#include "morewindows.h"
#include "ui/controls/fonts.h"
#include "ui/controls/multilinefield.h"

using namespace testing_ui;

namespace {

// Where the placement rule puts a window, by its outer size, on the harness's screen of
// 15,360 x 11,520 twips.
QPoint placed(const QWidget* window, double leftDivisor = 2) {
    // Converts the outer size to twips at 15 per pixel, then divides the free width by leftDivisor
    // and the free height by 2: an outer size of 506 x 165 px is 7590 x 2475 twips, giving 7770 /
    // 2 / 15 = 259 and 9045 / 2 / 15 = 301.5, rounded to 302. A leftDivisor of 1.2 moves the
    // window right: 7770 / 1.2 / 15 rounds to 432.
    const QSize size = window->frameGeometry().size() * 15;
    return {qRound((15360 - size.width()) / leftDivisor / 15),
            qRound((11520 - size.height()) / 2.0 / 15)};
}

// Turns a design rectangle in twips into pixels by integer division, so remainders are dropped:
// 4680 / 15 = 312 and 2775 / 15 = 185.
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// Shows the main window and clicks its new button; the click must have created the menu, because
// the result of find is dereferenced without a check.
app::frmMore& openMenu(Harness& h) {
    auto& main = h.forms.show<app::frmMain>();
    QTest::mouseClick(control<QPushButton>(&main, "cmdMore"), Qt::LeftButton);
    return *h.forms.find<app::frmMore>();
}

// A window of more computations opened from its option in the menu.
struct Opened {
    // An unknown name makes moreWindowRow end the whole test binary with qFatal, as does an option
    // whose click opens no window, rather than failing only the current data row.
    Opened(Harness& h, const QString& name) : row(moreWindowRow(name.toStdString())) {
        QTest::mouseClick(control<QRadioButton>(&openMenu(h), row.option), Qt::LeftButton);
        window = row.find(h.forms);
        if (window == nullptr) {
            qFatal("%s opened no window", row.option);
        }
        // Enter reaches the go button in the active window.
        activate(window);
    }

    // Types the texts into the first inputs and presses Enter in the first.
    void run(const QStringList& texts) const {
        // Texts go into the inputs in table order; there must be no more texts than inputs, since
        // at() checks the index, and inputs beyond the texts keep what they hold.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            typeInto(control(window, row.inputs.at(static_cast<std::size_t>(i))), texts[i]);
        }
        // Return in the first input runs the window through its default go button, which the
        // layout test checks with isDefault.
        QTest::keyClick(control(window, row.inputs.front()), Qt::Key_Return);
    }
    QStringList results() const {
        QStringList texts;
        // Reads the result fields in table order, so the list compares directly with
        // exampleResults.
        for (const char* result : row.results) {
            texts << control(window, result)->text();
        }
        return texts;
    }

    // Refers into the static table of moreWindowRows, which outlives every Opened.
    const MoreWindow& row;
    ui::Form* window = nullptr;
};

// Shared by the data functions: one row per window of more computations, named by its class name.
void windowRows() {
    QTest::addColumn<QString>("name");
    for (const MoreWindow& row : moreWindowRows()) {
        QTest::newRow(row.name) << QString(row.name);
    }
}

}  // namespace

class MoreWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void theMainWindowsNewButtonOpensTheMenuCentred() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        auto* more = control<QPushButton>(&main, "cmdMore");
        QCOMPARE(more->text(), QStringLiteral("More computations..."));
        QCOMPARE(more->geometry(), twips(4680, 360, 2775, 255));
        QCOMPARE(more->font(), control<QPushButton>(&main, "cmdHelp")->font());
        auto& menu = openMenu(h);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Mirtavo -- More Computations"));
        QCOMPARE(menu.size(), QSize(502, 161));
        // Equal minimum and maximum sizes fix the menu's size, unlike the computation windows
        // checked below.
        QCOMPARE(menu.minimumSize(), menu.maximumSize());
        QCOMPARE(menu.pos(), placed(&menu));
        QCOMPARE(menu.focusWidget(), control<QRadioButton>(&menu, "Option1"));
        for (const MoreWindow& row : moreWindowRows()) {
            auto* option = control<QRadioButton>(&menu, row.option);
            // mid(6) drops the Option prefix, so Option3 gives index 2 and a top of 240 + 720 =
            // 960 twips, or 64 px.
            const int index = QString(row.option).mid(6).toInt() - 1;
            QCOMPARE(option->geometry(), twips(240, 240 + 360 * index, 7215, 255));
            QVERIFY(!option->isChecked());
        }
        auto* help = control<QPushButton>(&menu, "cmdHelp");
        QCOMPARE(help->geometry(), twips(6720, 2040, 735, 255));
        QCOMPARE(help->font(), more->font());
    }

    void eachOptionOpensItsWindowByTheCommonLayout_data() { windowRows(); }
    void eachOptionOpensItsWindowByTheCommonLayout() {
        QFETCH(QString, name);
        Harness h;
        const Opened opened(h, name);
        QWidget* window = opened.window;
        QCOMPARE(window->windowTitle(), QString(opened.row.caption));
        // Every window is 5250 twips, or 350 px, wide; the height of frmAlphaci, 1920 + 405 = 2325
        // twips, is 155 px.
        QCOMPARE(window->size(), QSize(350, opened.row.clientHeightTwips / 15));
        QVERIFY(window->minimumSize() != window->maximumSize());
        QCOMPARE(window->pos(), placed(window));
        QCOMPARE(window->focusWidget(), control(window, opened.row.inputs.front()));
        const QStringList fields = opened.row.fields();
        const auto inputs = static_cast<qsizetype>(opened.row.inputs.size());
        // Fields sit 360 twips apart from a top of 120: the four inputs and two results of
        // frmAlphaci put the last row at 120 + 360 x 5 = 1920 twips, the top its table height
        // counts from.
        const int lastTop = 120 + 360 * static_cast<int>(fields.size() - 1);
        for (qsizetype row = 0; row < fields.size(); ++row) {
            QLineEdit* field = control(window, qPrintable(fields[row]));
            const int top = 120 + 360 * static_cast<int>(row);
            QCOMPARE(field->geometry(), twips(4440, top, 735, 330));
            // Its label reads as its name, left for an input, right-aligned up to the field for
            // a result.
            auto* label = qobject_cast<QLabel*>(
                window->findChild<QLabel*>(QStringLiteral("Label%1").arg(row + 1)));
            QCOMPARE(label->buddy(), field);
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                     label->text());
            QCOMPARE(label->geometry().top(), top / 15);
            // QRect::right() is one pixel short of the edge, so +1 gives where the label ends:
            // 4335 / 15 = 289 px, left of the fields at 4440 / 15 = 296.
            QCOMPARE(label->geometry().right() + 1, 4335 / 15);
            // Rows from the count of inputs onward are results, and only their labels are
            // right-aligned.
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), row >= inputs);
            // Only a field whose name ends in level starts with the designed 95; every other field
            // starts empty.
            QCOMPARE(field->text(), fields[row].endsWith("level") ? "95" : "");
        }
        // Reset and the go button share the last field's row.
        QCOMPARE(control<QPushButton>(window, "cmdReset")->geometry(),
                 twips(120, lastTop, 735, 330));
        auto* go = control<QPushButton>(window, opened.row.goButton);
        QCOMPARE(go->geometry(), twips(960, lastTop, 735, 330));
        QCOMPARE(go->text(), QStringLiteral("Run"));
        QVERIFY(go->isDefault());
    }

    // The help's examples give its figures; then an empty first field refuses with its message
    // and writes nothing: the results stay.
    void theExamplesGiveTheFiguresOfTheHelpAndARefusalKeepsThem_data() { windowRows(); }
    void theExamplesGiveTheFiguresOfTheHelpAndARefusalKeepsThem() {
        QFETCH(QString, name);
        Harness h;
        const Opened opened(h, name);
        // The examples stop before any level field, so run leaves it at its designed 95.
        opened.run(opened.row.examples);
        QCOMPARE(opened.results(), opened.row.exampleResults);
        QCOMPARE(h.messages.shown, QStringList());
        // Only the first input is emptied and the others keep the example texts, so the single
        // message comes from the empty first field.
        opened.run({""});
        QCOMPARE(h.messages.shown.size(), 1);
        QVERIFY(!h.messages.shown[0].isEmpty());
        QCOMPARE(opened.results(), opened.row.exampleResults);
    }

    void withoutAScoreTheBandIsEmptied() {
        Harness h;
        const Opened sem(h, "frmSem");
        sem.run({".85", "100", "50"});
        // The same reliability and variance keep the SEM at 3.873, while an empty score empties
        // both ends of the band.
        sem.run({".85", "100", ""});
        QCOMPARE(sem.results(), QStringList({"3.873", "", ""}));
    }

    void theWarningFollowsTheCorrectedR() {
        Harness h;
        // holdOpen keeps the box up while onShow runs, so the results read there are those written
        // before the warning appeared.
        h.messages.holdOpen = true;
        const Opened atten(h, "frmAtten");
        QStringList seen;
        h.messages.onShow = [&](const QString& text) { seen << text << atten.results(); };
        atten.run({".9", ".5", ".6"});
        h.messages.closeBox();
        // .9 / square root of (.5 x .6) is about 1.64317, rounded toward zero to 1.6431 as the
        // help's rounding rule states, and it is already in its field when the warning shows.
        QCOMPARE(seen, QStringList({calc::messages::kCorrectedBeyondOne, "1.6431"}));
    }

    void resetBringsBackTheDesignedLevel_data() { windowRows(); }
    void resetBringsBackTheDesignedLevel() {
        QFETCH(QString, name);
        Harness h;
        const Opened opened(h, name);
        const QPoint designed = opened.window->pos();
        // A level typed over the designed one, where the window has one.
        QStringList typed = opened.row.examples;
        // Only the windows with a level field have fewer examples than inputs, so 90 lands in the
        // level field; frmAlphacomp and frmAtten get no extra text.
        if (typed.size() < static_cast<qsizetype>(opened.row.inputs.size())) {
            typed << "90";
        }
        opened.run(typed);
        // Moving the window lets the test show that the window Reset builds takes the designed
        // position, not the moved one.
        opened.window->move(10, 10);
        QTest::mouseClick(control<QPushButton>(opened.window, "cmdReset"), Qt::LeftButton);
        // Releases the window Reset unloaded, so find returns the new instance.
        releaseUnloadedWindows();
        QWidget* fresh = opened.row.find(h.forms);
        QVERIFY(fresh != nullptr && fresh != opened.window);
        QCOMPARE(fresh->pos(), designed);
        for (const QString& field : opened.row.fields()) {
            QCOMPARE(control(fresh, qPrintable(field))->text(),
                     field.endsWith("level") ? "95" : "");
        }
    }

    void closingTheMenuLeavesItsWindowsOpen() {
        Harness h;
        auto& menu = openMenu(h);
        // Option1 opens frmAlphaci, the first row of the table.
        QTest::mouseClick(control<QRadioButton>(&menu, "Option1"), Qt::LeftButton);
        menu.close();
        releaseUnloadedWindows();
        QCOMPARE(h.forms.find<app::frmMore>(), nullptr);
        QVERIFY(h.forms.find<ui::frmAlphaci>()->isVisible());
    }

    void helpExplainsEachWindowWithItsExamples() {
        Harness h;
        auto& menu = openMenu(h);
        QTest::mouseClick(control<QPushButton>(&menu, "cmdHelp"), Qt::LeftButton);
        auto* help = h.forms.find<app::frmMoreHelp>();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Mirtavo Help -- More Computations"));
        // A divisor of 1.2 across places the help right of centre, while it stays centred down the
        // screen.
        QCOMPARE(help->pos(), placed(help, 1.2));
        auto* text = control<ui::MultiLineField>(help, "txtHelp");
        QVERIFY(text->textCursor().atEnd());
        const QStringList expected{
            "     Mirtavo -- 'More Computations'",
            "",
            "*Confidence interval for alpha (Feldt)",
            "     Enter alpha: e.g. .85 (Must be below 1)",
            "     Enter the number of items: e.g. 12 (A whole number from 2)",
            "     Enter the number of respondents: e.g. 200 (A whole number from 2)",
            "     Enter the confidence level (%): e.g. 95",
            "     Feldt, Woodruff and Salih (1987): F with n - 1 and (n - 1)(k - 1) degrees of "
            "freedom.",
            "",
            "*Standard error of measurement and a band for a score",
            "     Enter the reliability: e.g. .85 (From 0 to 1)",
            "     Enter the scale variance: e.g. 100",
            "     Enter an observed score (may be left empty): e.g. 50",
            "     Enter the confidence level (%): e.g. 95",
            "     SEM = square root of (variance x (1 - reliability)); the band is the score plus "
            "and minus z x SEM.",
            "",
            "*How many respondents are needed? (interval for alpha)",
            "     Enter the expected alpha: e.g. .85",
            "     Enter the number of items: e.g. 12",
            "     Enter the width of the interval: e.g. .1",
            "     Enter the confidence level (%): e.g. 95",
            "     The fewest respondents whose interval for the expected alpha is no wider than "
            "the "
            "width.",
            "",
            "*Compare the alphas of two independent samples (Feldt)",
            "     Enter alpha of the first sample: e.g. .78",
            "     Enter the number of respondents, first sample: e.g. 41",
            "     Enter alpha of the second sample: e.g. .71",
            "     Enter the number of respondents, second sample: e.g. 151",
            "     Feldt (1969): W = (1 - smaller alpha) / (1 - larger alpha); p is two-sided.",
            "",
            "*Correct a correlation for attenuation (Spearman)",
            "     Enter the correlation between the two measures: e.g. .3",
            "     Enter the reliability of the first measure: e.g. .8",
            "     Enter the reliability of the second measure: e.g. .8",
            "     Spearman (1904): r / square root of (reliability 1 x reliability 2).",
            "",
            "Results are shown to four decimals, rounded so that they never claim more than the "
            "computation: interval limits outward, a standard error and p up, W down, a corrected "
            "correlation toward zero.",
        };
        // Each line, the last one too, ends in CRLF.
        QCOMPARE(text->text(), expected.join("\r\n") + "\r\n");
    }
};

QTEST_MAIN(MoreWindowsTest)
#include "more_windows_test.moc"
