/*
 * Drives the main window through a fresh Harness in each slot: it is shown through the harness's
 * forms, its option radio buttons are clicked with the mouse or triggered through their accessible
 * actions, and the test then checks placement, focus, tab order, and which computation windows the
 * forms find and whether they are visible. One data-driven slot repeats the accessible-action
 * check for every row of computationWindows(), and the last slot shrinks the harness screen to
 * test placement of an oversized window.
 */
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/frmMain.h"
#include "computationwindows.h"
#include "harness.h"
#include "ui/controls/fonts.h"
#include "ui/windows/frmAlpha.h"
#include "ui/windows/frmGraph.h"
#include "ui/windows/frmItemneed.h"
#include "ui/windows/frmRfromal.h"
#include "ui/windows/frmSbalpha.h"

using namespace testing_ui;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any slot, so every window the slots lay out uses the substituted fonts.
    void initTestCase() { ui::installFontSubstitutes(); }

    void startsCentredWithNoOptionSelected() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Mirtavo -- Reliability Computation"));
        // The offscreen platform frames every window with 2 px (30 twips) on each side, and the
        // rule places the frame by the outer size: (15360 - 7590) / 2 = 3885 twips = 259 px;
        // (11520 - 3435) / 2 = 4042.5 twips.
        QCOMPARE(main.pos(), QPoint(259, 270));
        // All six options start unchecked; QVERIFY2 reports the name of the first one that is not.
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}) {
            QVERIFY2(!control<QRadioButton>(&main, name)->isChecked(), name);
        }
        QCOMPARE(h.forms.find<ui::frmAlpha>(), nullptr);
        // The focus starts on Option2, not Option1, which is also where the tab-order walk below
        // begins.
        QCOMPARE(main.focusWidget(), control<QRadioButton>(&main, "Option2"));
    }

    // The whole focus chain, round to where it starts: the new button comes after every control.
    void tabOrderStartsAtTheSecondOption() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QWidget* first = control<QRadioButton>(&main, "Option2");
        QStringList order;
        QWidget* widget = first;
        // Follows nextInFocusChain and skips widgets without Qt::TabFocus until it is back at
        // Option2; the cap of 20 names ends the loop with a failing comparison if the chain never
        // returns.
        do {
            order << widget->objectName();
            do {
                widget = widget->nextInFocusChain();
            } while (!(widget->focusPolicy() & Qt::TabFocus));
        } while (widget != first && order.size() < 20);
        QCOMPARE(order, QStringList({"Option2", "Option1", "Option3", "Option4", "Option5",
                                     "Option6", "cmdHelp", "cmdMore"}));
    }

    void firstOptionOpensTheAlphaWindowOnce() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        auto* alpha = h.forms.find<ui::frmAlpha>();
        QVERIFY(alpha != nullptr);
        QVERIFY(alpha->isVisible());
        QVERIFY(control<QRadioButton>(&main, "Option1")->isChecked());
        QVERIFY(main.isVisible());

        typeInto(control(alpha, "txt1k"), "6");
        // The 6 typed into txt1k survives the second click, which shows that the window found is
        // the same instance shown again, not a new one.
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        QCOMPARE(h.forms.find<ui::frmAlpha>(), alpha);
        QCOMPARE(control(alpha, "txt1k")->text(), QStringLiteral("6"));
    }

    // What a screen reader or voice control does to choose an option: its accessible action.
    void eachOptionsAccessibleActionRunsItsHandlerOnce_data() {
        QTest::addColumn<int>("index");
        // One data row per computation window, named by its option's object name.
        for (int i = 0; i < static_cast<int>(computationWindows().size()); ++i) {
            QTest::newRow(computationWindows()[i].option) << i;
        }
    }
    void eachOptionsAccessibleActionRunsItsHandlerOnce() {
        QFETCH(int, index);
        const ComputationWindow& option = computationWindows()[index];
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        auto* button = control<QRadioButton>(&main, option.option);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->text(QAccessible::Name), button->text());
        const QStringList actions = accessible->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::toggleAction()));

        // The spy counts clicked signals, so the action must reach the button's click path once
        // per call, not only set its checked state.
        QSignalSpy clicks(button, &QRadioButton::clicked);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicks.size(), 1);
        QVERIFY(button->isChecked());
        QVERIFY(accessible->state().checked);
        // count() staying at 1 here and after the second action shows that neither action added a
        // second window of its class.
        QCOMPARE(option.count(), 1);
        QVERIFY(option.find(h.forms)->isVisible());
        // Choosing it again only brings the same window back, as a second click does.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(option.count(), 1);
        QVERIFY(option.find(h.forms)->isVisible());
    }

    void endThisProgramThroughItsAccessibleAction() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(control<QRadioButton>(&main, "Option6"));
        // Option6 ends the program; through the accessible action it hides the main window as a
        // mouse click does.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!main.isVisible());
    }

    void endThisProgramHidesEveryWindow() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        QTest::mouseClick(control<QRadioButton>(&main, "Option6"), Qt::LeftButton);
        QVERIFY(!main.isVisible());
        // The alpha window is still found after the program ends, so ending hides windows rather
        // than releasing them.
        QVERIFY(!h.forms.find<ui::frmAlpha>()->isVisible());
    }

    void closingTheMainWindowLeavesOthersOpen() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        main.close();
        // Releases closed windows so the forms no longer find the closed main window, while the
        // alpha window it opened stays shown.
        releaseUnloadedWindows();
        QCOMPARE(h.forms.find<app::frmMain>(), nullptr);
        QVERIFY(h.forms.find<ui::frmAlpha>()->isVisible());
    }

    void aWindowLargerThanTheScreenGetsNegativeEdges() {
        Harness h;
        // A screen of 3000 by 1500 twips, smaller than the window's outer size, makes both
        // centring gaps negative; -967.5 twips is -64.5 px, which rounds away from zero to -65, as
        // 4042.5 twips rounds to 270 in the first slot.
        h.screen.size = QSizeF(3000, 1500);
        auto& main = h.forms.show<app::frmMain>();
        // (3000 - 7590) / 2 = -2295 twips = -153 px; (1500 - 3435) / 2 = -967.5 twips.
        QCOMPARE(main.pos(), QPoint(-153, -65));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
