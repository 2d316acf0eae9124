// Every window works from the keyboard alone: Tab visits its controls in the designed order and
// comes back round to the first, Enter in any input field of a computation window presses its
// go button, the window's default button, and Enter or Space on a focused push button presses
// that button. What an on-screen keyboard's input method hands over lands in the focused field
// as typed, and no scroll bar opens a menu that would wait for the user.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "app/frmHelp.h"
#include "app/frmMain.h"
#include "app/frmMore.h"
#include "app/frmMoreHelp.h"
#include "computationwindows.h"
#include "harness.h"
#include "morewindows.h"
#include "tests/support/ownmessages.h"
#include "ui/bridge/textentry.h"
#include "ui/bridge/waitingmenus.h"
#include "ui/controls/fonts.h"

using namespace testing_ui;

namespace {

struct KeyboardDesign {
    const char* name;
    ui::Form& (*show)(ui::Forms&);
    QStringList tabOrder;  // the controls that take the focus, from the one it opens on
    std::vector<const char*> inputs;
    const char* goButton;  // null for windows without one
};

// The main window and Help, then the computation windows as their table has them.
const std::vector<KeyboardDesign>& keyboardDesigns() {
    static const std::vector<KeyboardDesign> designs = [] {
        // The six options are one group and so one tab stop, as on the classic desktop: Tab
        // enters the group on Option2 and leaves it for "Help". The focus chain within the group
        // is the main window test's concern.
        std::vector<KeyboardDesign> all{
            {"frmMain", &showWindow<app::frmMain>, {"Option2", "cmdHelp", "cmdMore"}, {}, nullptr},
            {"frmHelp", &showWindow<app::frmHelp>, {"txtHelp"}, {}, nullptr},
            {"frmMore", &showWindow<app::frmMore>, {"Option1", "cmdHelp"}, {}, nullptr},
            {"frmMoreHelp", &showWindow<app::frmMoreHelp>, {"txtHelp"}, {}, nullptr}};
        for (const ComputationWindow& window : computationWindows()) {
            std::vector<const char*> inputs;
            for (const InputField& input : window.inputs) {
                inputs.push_back(input.name);
            }
            all.push_back({window.option, window.show, window.tabOrder, inputs, window.goButton});
        }
        for (const MoreWindow& window : moreWindowRows()) {
            all.push_back(
                {window.name, window.show, window.tabOrder(), window.inputs, window.goButton});
        }
        return all;
    }();
    return designs;
}

// One step of an input method: "~text" composes, "=text" commits, "=text|before|after" commits
// in place of so many characters round the selection.
bool enterStep(const QString& step) {
    const QStringList parts = step.mid(1).split('|');
    return ui::enterText(parts[0], step[0] == '~' ? ui::TextEntry::Compose : ui::TextEntry::Commit,
                         {parts.value(1).toInt(), parts.value(2).toInt()});
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void tabVisitsTheControlsInTheDesignedOrder_data() { windows(); }
    void tabVisitsTheControlsInTheDesignedOrder() {
        QFETCH(int, index);
        const KeyboardDesign& design = keyboardDesigns()[index];
        Harness h;
        ui::Form& window = design.show(h.forms);
        activate(&window);
        QStringList visited;
        for (qsizetype i = 0; i <= design.tabOrder.size(); ++i) {
            QWidget* focus = window.focusWidget();
            QVERIFY(focus != nullptr);
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, design.tabOrder + QStringList{design.tabOrder.first()});
    }

    void enterInAnyInputOrOnItPressesTheGoButton_data() { windows(); }
    void enterInAnyInputOrOnItPressesTheGoButton() {
        QFETCH(int, index);
        const KeyboardDesign& design = keyboardDesigns()[index];
        if (design.goButton == nullptr) {
            QSKIP("no go button");
        }
        Harness h;
        ui::Form& window = design.show(h.forms);
        activate(&window);
        QVERIFY(control<QPushButton>(&window, design.goButton)->isDefault());
        // With every field empty, each window's first check refuses with one message.
        for (const char* input : design.inputs) {
            const qsizetype before = h.messages.shown.size();
            QTest::keyClick(control(&window, input), Qt::Key_Return);
            QTest::keyClick(control(&window, input), Qt::Key_Enter);
            QVERIFY2(h.messages.shown.size() == before + 2, input);
        }
        // And on the go button itself, focused.
        auto* go = control<QPushButton>(&window, design.goButton);
        go->setFocus();
        const qsizetype before = h.messages.shown.size();
        pressKey(go, Qt::Key_Return);
        QCOMPARE(h.messages.shown.size(), before + 1);
    }

    void enterOrSpaceOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        const std::pair<const char*, int> keys[] = {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const auto& [keyName, key] : keys) {
            for (int i = 0; i < static_cast<int>(keyboardDesigns().size()); ++i) {
                if (keyboardDesigns()[i].goButton != nullptr) {
                    QTest::addRow("cmdReset %s %s", keyboardDesigns()[i].name, keyName) << i << key;
                }
            }
        }
    }
    void enterOrSpaceOnAFocusedButtonPressesIt() {
        QFETCH(int, index);
        QFETCH(int, key);
        const KeyboardDesign& design = keyboardDesigns()[index];
        Harness h;
        ui::Form& window = design.show(h.forms);
        activate(&window);
        typeInto(control(&window, design.inputs.front()), "7");
        auto* reset = control<QPushButton>(&window, "cmdReset");
        reset->setFocus();
        const QPointer<ui::Form> before(&window);
        pressKey(reset, key);
        releaseUnloadedWindows();
        // Reset, not Run: the window was built afresh and no check ran.
        QVERIFY(before.isNull());
        QVERIFY(h.messages.shown.isEmpty());
        ui::Form& fresh = design.show(h.forms);
        QVERIFY(control(&fresh, design.inputs.front())->text().isEmpty());
    }

    void enterOrSpaceOnTheHelpButtonShowsHelp_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceOnTheHelpButtonShowsHelp() {
        QFETCH(int, key);
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        activate(&main);
        auto* help = control<QPushButton>(&main, "cmdHelp");
        help->setFocus();
        pressKey(help, key);
        QVERIFY(h.forms.find<app::frmHelp>() != nullptr);
        QVERIFY(h.forms.find<app::frmHelp>()->isVisible());
    }

    // What an input method hands over lands once, as typed, in the focused field (the scale
    // variance, its "9" selected): each step commits ("=") or composes ("~") a text. Enter then
    // gives alpha, or for what is no number the window's own message. A button takes no text.
    void anInputMethodsTextLandsInTheFocusedFieldAsTyped_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("alpha");
        QTest::newRow("a commit") << QStringList{"=4.5"} << "4.5"
                                  << "0.56";
        QTest::newRow("by character") << QStringList{"=4", "=.", "=5"} << "4.5"
                                      << "0.56";
        QTest::newRow("composing given up") << QStringList{"=4", "~.7", "="} << "4"
                                            << "0.48";
        QTest::newRow("a composed letter") << QStringList{"~e", "~\u00e9", "=\u00e9"} << "\u00e9"
                                           << "";
        QTest::newRow("a full-width digit") << QStringList{"=\uff16"} << "\uff16"
                                            << "";
        QTest::newRow("a number corrected") << QStringList{"=4.6", "=4.5|3|0"} << "4.5"
                                            << "0.56";
        QTest::newRow("more replaced than there is") << QStringList{"=9.9", "=4.5|9|9"} << "4.5"
                                                     << "0.56";
    }
    void anInputMethodsTextLandsInTheFocusedFieldAsTyped() {
        QFETCH(QStringList, steps);
        QFETCH(QString, typed);
        QFETCH(QString, alpha);
        Harness h;
        auto& window = h.forms.show<ui::frmAlpha>();
        activate(&window);
        typeInto(control(&window, "txt1k"), "6");
        typeInto(control(&window, "txt1siv"), "2.4");
        QLineEdit* field = control(&window, "txt1sv");
        typeInto(field, "9");
        field->selectAll();
        field->setFocus();
        for (const QString& step : steps) {
            QVERIFY(enterStep(step));
        }
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(control(&window, "txt1alpha")->text(), alpha);
        const QStringList expected = alpha.isEmpty() ? h.messages.shown.mid(0, 1) : QStringList();
        QCOMPARE(h.messages.shown, expected);
        QVERIFY(alpha.size() || check::isOwnMessage("frmAlpha", expected.value(0).toStdString()));
        control<QPushButton>(&window, "cmd1go")->setFocus();
        QVERIFY(!ui::enterText(QStringLiteral("7"), ui::TextEntry::Commit));
    }

    // An on-screen keyboard settles what it composes only after the program's focus has moved
    // on; each number stays in the field where it began all the same. Each step composes ("~"),
    // commits ("="), taps the next field (">"), taps Run ("!") or presses Enter ("\n").
    void aComposedNumberStaysInTheFieldWhereItBegan_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("tapped on, then Run")
            << QStringList{"~6", ">", "=6", "~4.5", ">", "=4.5", "~2.4", "!", "=2.4"};
        QTest::newRow("Enter in the last field")
            << QStringList{"~6", ">", "=6", "~4", "~4.5", ">", "=4.5", "~2.4", "\n"};
        QTest::newRow("each settled before the tap")
            << QStringList{"~6", "=6", ">", "=4.5", ">", "~2", "=2.4", "!"};
    }
    void aComposedNumberStaysInTheFieldWhereItBegan() {
        QFETCH(QStringList, steps);
        Harness h;
        auto& window = h.forms.show<ui::frmAlpha>();
        activate(&window);
        const QList<QLineEdit*> fields{control(&window, "txt1k"), control(&window, "txt1sv"),
                                       control(&window, "txt1siv")};
        fields[0]->setFocus();
        qsizetype next = 1;
        for (const QString& step : steps) {
            if (step == ">") {
                QTest::mouseClick(fields[next++], Qt::LeftButton);
            } else if (step == "!") {
                QTest::mouseClick(control<QPushButton>(&window, "cmd1go"), Qt::LeftButton);
            } else if (step == "\n") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                enterStep(step);
            }
        }
        QCOMPARE((QStringList{fields[0]->text(), fields[1]->text(), fields[2]->text()}),
                 (QStringList{"6", "4.5", "2.4"}));
        QCOMPARE(control(&window, "txt1alpha")->text(), QStringLiteral("0.56"));
        QCOMPARE(h.messages.shown, QStringList());
    }

    // A scroll bar's menu would wait in a nested event loop, which in a browser never returns;
    // a field's menu does not wait, and stays. A menu left open is closed, so the test ends.
    void onlyMenusThatWaitAreRefused() {
        // The guard goes with the test, so that the tests after it meet the desktop's menus.
        const std::unique_ptr<QObject> refusal(ui::refuseMenusThatWait(*qApp));
        Harness h;
        auto* text = control<QPlainTextEdit>(&h.forms.show<app::frmHelp>(), "txtHelp");
        for (QWidget* target :
             {static_cast<QWidget*>(text->verticalScrollBar()), text->viewport()}) {
            QWidget* opened = nullptr;
            QTimer::singleShot(100, [&opened] {
                if ((opened = QApplication::activePopupWidget()) != nullptr) {
                    opened->close();
                }
            });
            QContextMenuEvent click(QContextMenuEvent::Mouse, target->rect().center(),
                                    target->mapToGlobal(target->rect().center()));
            QApplication::sendEvent(target, &click);
            QTest::qWait(200);
            QCOMPARE(opened != nullptr, target == text->viewport());
        }
    }

private:
    // A key as the keyboard sends it: the keypad's Enter carries the keypad modifier.
    static void pressKey(QWidget* widget, int key) {
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    }

    static void windows() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(keyboardDesigns().size()); ++i) {
            QTest::newRow(keyboardDesigns()[i].name) << i;
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
