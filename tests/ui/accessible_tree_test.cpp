// What a screen reader in a browser is shown of the windows (the accessible tree that the page
// mirrors) and what its requests do: the real windows and the real modal box.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <optional>

#include "app/frmHelp.h"
#include "app/frmMain.h"
#include "app/morewindows.h"
#include "harness.h"
#include "ui/bridge/accessibletree.h"
#include "ui/controls/fonts.h"
#include "ui/windows/computationform.h"
#include "ui/windows/frmAlpha.h"
#include "ui/windows/frmGraph.h"

using namespace testing_ui;
using ui::accessible::Request;

namespace {

// Every node the page is sent, each window before its controls.
QList<QJsonObject> allNodes(const QJsonArray& nodes = ui::accessible::describeWindows()) {
    QList<QJsonObject> all;
    for (const auto& value : nodes) {
        all << value.toObject();
        all << allNodes(value[QStringLiteral("children")].toArray());
    }
    return all;
}

// The first node with these values (a field and its label share a name, not a role).
QJsonObject find(const QJsonObject& values,
                 const QJsonArray& nodes = ui::accessible::describeWindows()) {
    for (const QJsonObject& node : allNodes(nodes)) {
        const QStringList keys = values.keys();
        if (std::all_of(keys.begin(), keys.end(),
                        [&](const QString& key) { return node[key] == values[key]; })) {
            return node;
        }
    }
    return {};
}

QJsonObject named(const QString& name) { return find({{"name", name}}); }
QJsonObject field(const QString& name) { return find({{"role", "textbox"}, {"name", name}}); }
QString focusedName() { return find({{"focused", true}})[QStringLiteral("name")].toString(); }

// The table window listing items 1 to `upper` at r = .3.
ui::Form& tableOfItems(Program& program, const char* upper) {
    auto& graph = program.forms.show<ui::frmGraph>();
    typeInto(control(&graph, "txt5r"), ".3");
    typeInto(control(&graph, "txt5low"), "1");
    typeInto(control(&graph, "txt5upper"), upper);
    QTest::mouseClick(control<QPushButton>(&graph, "cmd5go"), Qt::LeftButton);
    return graph;
}

bool ask(const QJsonObject& node, Request request) {
    const auto id = static_cast<QAccessible::Id>(node[QStringLiteral("id")].toInteger());
    return !node.isEmpty() && ui::accessible::perform(id, request);
}

}  // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    // What the page asks while a box is open is refused; after it, and of a closed window, as
    // a click would be. (The page test reads the rest of this way in three browsers.)
    void requestsAreRefusedWhereAClickWouldBe() {
        Program program;
        activate(&program.forms.show<app::frmMain>());
        const QJsonObject variances =
            named(QStringLiteral("Estimate reliability using variances (Cronbach's Alpha)"));
        QVERIFY(ask(variances, Request::Activate));
        auto* alpha = program.forms.find<ui::frmAlpha>();
        QVERIFY(alpha != nullptr);
        TRY_COMPARE(focusedName(), QStringLiteral("Enter the number of items:"));

        typeInto(control(alpha, "txt1k"), "x");
        QTest::keyClick(control(alpha, "txt1k"), Qt::Key_Return);
        QCOMPARE(find({{"role", "alertdialog"}})[QStringLiteral("modal")], QJsonValue(true));
        QVERIFY(field(QStringLiteral("Alpha:"))[QStringLiteral("blocked")].toBool());
        QVERIFY(!ask(variances, Request::Activate));
        QVERIFY(!ask(field(QStringLiteral("Enter the scale variance:")), Request::Focus));
        QVERIFY(!ask(named(QStringLiteral("Help")), Request::Activate));

        QVERIFY(ask(named(QStringLiteral("OK")), Request::Activate));
        TRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        TRY_COMPARE(focusedName(), QStringLiteral("Enter the number of items:"));
        QVERIFY(ask(field(QStringLiteral("Enter the scale variance:")), Request::Focus));
        QCOMPARE(QApplication::focusWidget(), control(alpha, "txt1sv"));
        control(alpha, "txt1k")->setSelection(1, -1);
        const QJsonObject items = field(QStringLiteral("Enter the number of items:"));
        QCOMPARE((QList<int>{items["selectionStart"].toInt(-1), items["selectionEnd"].toInt(-1)}),
                 (QList<int>{0, 1}));

        const QJsonObject result = field(QStringLiteral("Alpha:"));
        QVERIFY(alpha->close());
        releaseUnloadedWindows();
        QVERIFY(named(QStringLiteral("Estimate reliability using variances")).isEmpty());
        QVERIFY(!ask(result, Request::Focus));
    }

    // The table is the text field it is on the desktop, the graph a picture with its words and
    // its menu, and the help text a text field too.
    // Every field of the windows of more computations is sent by its label, with its text, in
    // a window sent by its caption; the level's designed 95 among them.
    void theWindowsOfMoreComputationsSendEachFieldByItsLabel() {
        Program program;
        for (const app::MoreWindow& window : app::moreWindows()) {
            window.show(program.forms);
            const ui::ComputationDesign& design = window.design();
            QCOMPARE(find({{"role", "dialog"}, {"name", design.caption}}).isEmpty(), false);
            for (const auto& fields : {design.inputs, design.results}) {
                for (const ui::FieldDesign& f : fields) {
                    const QJsonObject node = field(QString::fromUtf8(f.label));
                    QVERIFY2(!node.isEmpty(), f.label);
                    QCOMPARE(node[QStringLiteral("value")].toString(), QString(f.initial));
                }
            }
        }
    }

    void theTableTheGraphAndHelpKeepTheirNames() {
        Program program;
        ui::Form& graph = tableOfItems(program, "3");

        const QJsonObject table = field(QStringLiteral("Reliability table"));
        QVERIFY(table[QStringLiteral("multiline")].toBool());
        QVERIFY(!table[QStringLiteral("readonly")].toBool());
        const QString text = control<QPlainTextEdit>(&graph, "txt5list")->toPlainText();
        QCOMPARE(table[QStringLiteral("value")].toString(), text);
        // The insertion point is at the end of a new table, counted as the page counts.
        QCOMPARE(table[QStringLiteral("selectionStart")].toInt(-1), text.size());

        const QJsonObject picture = named(QStringLiteral("Reliability graph"));
        QCOMPARE(picture[QStringLiteral("role")].toString(), QStringLiteral("img"));
        QCOMPARE(
            picture[QStringLiteral("description")].toString(),
            QStringLiteral("Reliability from 0 to 1 against the number of items of the range"));
        QVERIFY(picture[QStringLiteral("focusable")].toBool());
        // Where the picture stands, in screen pixels, for a magnifier to follow.
        auto* area = graph.findChild<QWidget*>("pic5graph");
        QCOMPARE(QRect(picture["x"].toInt(), picture["y"].toInt(), picture["width"].toInt(),
                       picture["height"].toInt()),
                 QRect(area->mapToGlobal(QPoint()), area->size()));

        // The graph's menu is a menu while it is open; its one item copies the picture.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, area->rect().center(),
                                  area->mapToGlobal(area->rect().center()));
        QApplication::sendEvent(area, &menuKey);
        QCOMPARE(find({{"role", "menu"}})[QStringLiteral("children")].toArray(),
                 QJsonArray{find({{"role", "menuitem"}, {"name", "Copy graph"}})});
        QGuiApplication::clipboard()->clear();
        QVERIFY(ask(named(QStringLiteral("Copy graph")), Request::Activate));
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        TRY_VERIFY(find({{"role", "menu"}}).isEmpty());

        program.forms.show<app::frmHelp>();
        const QJsonObject help = field(QStringLiteral("Mirtavo Help"));
        QVERIFY(help[QStringLiteral("multiline")].toBool());
        QVERIFY(help[QStringLiteral("value")].toString().size() > 1000);
    }

    // A page that keeps what it was sent gets the table's text once, a field's new text with
    // its window and nothing else, and the windows whole once a node it has is gone.
    void aPageIsSentWhatChanged() {
        Program program;
        ui::Form& graph = tableOfItems(program, "51");
        const QJsonObject table = field(QStringLiteral("Reliability table"));
        const auto idOf = [](const QJsonObject& node) {
            return static_cast<QAccessible::Id>(node[QStringLiteral("id")].toInteger());
        };
        // What a message says of the node: its value, or true where it is kept.
        const auto valueOf = [](const QJsonArray& nodes, const QJsonObject& node) {
            const QJsonObject sent = find({{"id", node[QStringLiteral("id")]}}, nodes);
            return sent[QStringLiteral("kept")].toBool() ? QJsonValue(true)
                                                         : sent[QStringLiteral("value")];
        };

        ui::accessible::PageTree page;
        QCOMPARE(valueOf(page.windows(), table), table[QStringLiteral("value")]);
        QCOMPARE(valueOf(page.windows(), table), QJsonValue(true));

        const QJsonObject r = field(QStringLiteral("Enter the average inter-item r:"));
        typeInto(control(&graph, "txt5r"), ".35");
        const std::optional<QJsonArray> typed = page.nodes({idOf(r)});
        QVERIFY(typed.has_value());
        QCOMPARE(typed->size(), 2);  // the window, then the field
        QCOMPARE((*typed)[0][QStringLiteral("role")].toString(), QStringLiteral("dialog"));
        QCOMPARE(valueOf(*typed, r), QJsonValue(QStringLiteral(".35")));

        QTest::mouseClick(control<QPushButton>(&graph, "cmd5go"), Qt::LeftButton);
        const QJsonValue longer = field(QStringLiteral("Reliability table"))["value"];
        QVERIFY(longer != table[QStringLiteral("value")]);
        QCOMPARE(valueOf(*page.nodes({idOf(table)}), table), longer);
        QCOMPARE(valueOf(*page.nodes({idOf(table)}), table), QJsonValue(true));

        QVERIFY(graph.close());
        releaseUnloadedWindows();
        QVERIFY(!page.nodes({idOf(r)}).has_value());
    }
};

QTEST_MAIN(AccessibleTreeTest)
#include "accessible_tree_test.moc"
