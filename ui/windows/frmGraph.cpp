/*
 * Builds the table-and-graph window control by control. A click clears the graph, passes the three
 * input texts to calc::reliabilityTable, and plays the outcome's steps. Only after the last
 * message box closes does a table, if the run produced one, fill the list, the two range labels,
 * the curve and the item-count ticks. Form_Load places the window and draws the bare axes.
 */
#include "ui/windows/frmGraph.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>

#include "calc/table.h"
#include "ui/controls/clipboard.h"
#include "ui/controls/contextmenu.h"
#include "ui/controls/controls.h"
#include "ui/controls/drawingarea.h"
#include "ui/controls/fonts.h"
#include "ui/controls/graph.h"
#include "ui/controls/line.h"
#include "ui/controls/messagebox.h"
#include "ui/controls/multilinefield.h"
#include "ui/geometry/placement.h"
#include "ui/geometry/twips.h"
#include "ui/windows/forms.h"
#include "ui/windows/outcomeplayer.h"

namespace ui {
namespace {

// The table's columns line up when the item counts fit before the first tab stop and the
// header's "Number of items" reaches past it, so that its one TAB meets the rows' second.
int tableTabSpacing(const QFont& font) {
    const QFontMetrics metrics(font);
    const int header = metrics.horizontalAdvance(QStringLiteral("Number of items"));
    const int count = metrics.horizontalAdvance(QStringLiteral(" 32767"));
    // For example, if " 32767" is 30 px wide, the average character is 6 px and the header is 90
    // px, then the stop is max(36, 60) = 60 px.
    return std::max(count + metrics.averageCharWidth(), header * 2 / 3);
}

// The range labels under the ends of the bottom axis, in twips of the drawing area.
constexpr int kLowerNumberLeft = 720;
constexpr int kUpperNumberLeft = 5280;
constexpr int kRangeTop = 4320;
// This is both the height of each range label and the least width it keeps when its number is
// narrower.
constexpr int kRangeSide = 255;

}  // namespace

frmGraph::frmGraph(Forms& forms) : Form(forms) {
    setWindowTitle(
        QStringLiteral("Table and graph reliability as a function of the number of items"));
    setFont(designFont(kSansSerif, 8.25, true));
    setClientArea(9210, 4845, false);
    createControls();
    // The graph labels are children of pic5graph, so createControls must run first, and layOut and
    // the tab chain need every control in place.
    createGraphLabels();
    layOut();
    connectHandlers();
}

void frmGraph::createControls() {
    Label1 = addLabel(this, "Label1", QStringLiteral("Enter the average inter-item r:"));
    Label2 = addLabel(this, "Label2", QStringLiteral("Enter a range of number of items:"));
    Label3 = addLabel(this, "Label3", QStringLiteral("The lower number:"));
    Label4 = addLabel(this, "Label4", QStringLiteral("The upper number:"));
    txt5r = addField(this, "txt5r", Label1);
    txt5low = addField(this, "txt5low", Label3);
    txt5upper = addField(this, "txt5upper", Label4);
    cmdReset = addButton(this, "cmdReset", QStringLiteral("Reset"));
    cmd5go = addButton(this, "cmd5go", QStringLiteral("Run"));
    txt5list = new MultiLineField(this, "txt5list");
    txt5list->setAccessibleName(QStringLiteral("Reliability table"));
    // The stop comes from font(), which is already the design font because setFont runs before
    // createControls.
    txt5list->setTabStopDistance(tableTabSpacing(font()));
    pic5graph = new DrawingArea(this);
    pic5graph->setObjectName("pic5graph");
    // The graph must be able to take the focus, since the Copy shortcut in addCopyGraph is a
    // WidgetShortcut and fires only while pic5graph has the focus.
    pic5graph->setFocusPolicy(Qt::StrongFocus);
    pic5graph->setAccessibleName(QStringLiteral("Reliability graph"));
    pic5graph->setAccessibleDescription(
        QStringLiteral("Reliability from 0 to 1 against the number of items of the range"));
}

void frmGraph::createGraphLabels() {
    struct GraphLabel {
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
        double points;
    };
    // clang-format off
    constexpr GraphLabel kLabels[] = {
        {"Label5", "Alpha", 240,  480, 615, 9.75},
        {"Label11", "1.0",  360,  720, 375, 8.25},
        {"Label10", ".8",   360, 1320, 255, 8.25},
        {"Label9", ".6",    360, 2040, 255, 8.25},
        {"Label8", ".4",    360, 2760, 255, 8.25},
        {"Label7", ".2",    360, 3480, 255, 8.25},
        {"Label6", "0",     480, 4080, 255, 8.25},
    };
    // clang-format on
    for (const GraphLabel& design : kLabels) {
        QLabel* label = addLabel(pic5graph, design.name, QString::fromLatin1(design.caption));
        label->setFont(designFont(kSansSerif, design.points, true));
        label->setWordWrap(false);
        pic5graph->placeInside(label, design.left, design.top, design.width, 255);
    }
    lbl5LN = addLabel(pic5graph, "lbl5LN", QString());
    lbl5UN = addLabel(pic5graph, "lbl5UN", QString());
    for (QLabel* range : {lbl5LN, lbl5UN}) {
        range->setFont(designFont(kSansSerif, 8.25, false));
        range->setWordWrap(false);
    }
    pic5graph->placeInside(lbl5LN, kLowerNumberLeft, kRangeTop, kRangeSide, kRangeSide);
    pic5graph->placeInside(lbl5UN, kUpperNumberLeft, kRangeTop, kRangeSide, kRangeSide);
}

void frmGraph::layOut() {
    // clang-format off
    place(Label1,     120,  120, 2655,  255);
    place(txt5r,     2760,  120,  450,  330);
    place(Label2,     120,  480, 3015,  255);
    place(Label3,     240,  840, 1695,  255);
    place(txt5low,   1920,  840,  495,  330);
    place(Label4,     240, 1200, 1695,  255);
    place(txt5upper, 1920, 1200,  495,  330);
    place(cmdReset,  2520,  840,  735,  330);
    place(cmd5go,    2520, 1200,  735,  330);
    place(txt5list,   120, 1680, 3135, 3135);
    // At x 3360 the line falls between the list's right edge at 120 + 3135 = 3255 and the graph's
    // left edge at 3480.
    addLine(this, "Line1", 3360, 120, 3360, 4800);
    place(pic5graph, 3480,  120, 5655, 4695);
    // clang-format on
    setTabChain({txt5r, txt5low, txt5upper, cmd5go, txt5list, pic5graph, cmdReset});
    txt5r->setFocus();
}

void frmGraph::connectHandlers() {
    connect(cmd5go, &QPushButton::clicked, this, &frmGraph::cmd5go_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmGraph::cmdReset_Click);
    setGoButton(cmd5go);
    addCopyGraph();
}

// The graph's context menu (and Ctrl+C while the graph has the focus) copies the drawing area
// as the user sees it, labels included, for pasting into a report.
void frmGraph::addCopyGraph() {
    auto* copy = new QAction(QStringLiteral("Copy graph"), pic5graph);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, pic5graph, [this] {
        // Grabbing contentsRect renders the drawing together with its child labels but leaves out
        // the area's frame.
        copyPicture(pic5graph->grab(pic5graph->contentsRect()).toImage(), forms().messageBox());
    });
    pic5graph->addAction(copy);
    auto* menu = new QMenu(pic5graph);
    menu->addAction(copy);
    addContextMenu(pic5graph, menu);
}

void frmGraph::showRangeNumber(QLabel* label, int leftTwips, const std::string& number) {
    label->setText(QString::fromStdString(number));
    // A number wider than the label's design box widens it rather than being cut off, and the
    // right-hand one moves left as far as it must to stay inside the drawing area.
    const int textTwips = static_cast<int>(label->sizeHint().width() * kTwipsPerPixel);
    const int width = std::max(kRangeSide, textTwips);
    const int innerWidth = static_cast<int>(pic5graph->contentsRect().width() * kTwipsPerPixel);
    // For example, with an inner width of 5600 twips, a 400-twip upper number goes to min(5280,
    // 5200) = 5200. A narrow one keeps width 255 and stays at 5280, because 5600 - 255 = 5345.
    const int left = std::min(leftTwips, innerWidth - width);
    pic5graph->placeInside(label, left, kRangeTop, width, kRangeSide);
}

void frmGraph::Form_Load() {
    placeWindow(*this, forms().screen(), 1.01);
    // Drawn at load so that the axes show before any run.
    graph::drawEmptyFrame(*pic5graph);
    graph::drawVerticalTicks(*pic5graph);
}

void frmGraph::cmd5go_Click() {
    // Cleared before any input is looked at: a refused run leaves the bare frame.
    graph::drawEmptyFrame(*pic5graph);
    // The locale is read once and captured by the callback, so the table is formatted with the
    // same locale that parsed the inputs.
    const calc::NumberLocale locale = userNumberLocale();
    calc::TableOutcome outcome = calc::reliabilityTable(
        {fieldText(txt5r), fieldText(txt5low), fieldText(txt5upper)}, locale);
    // No result field is passed, so the player holds one null field and skips any write to field
    // 0, and everything shown here comes through the callback.
    playOutcome(std::move(outcome.steps), forms().messageBox(), nullptr,
                [window = QPointer<frmGraph>(this), table = std::move(outcome.table), locale] {
                    if (window && table) {
                        window->showTable(*table, locale);
                    }
                });
}

void frmGraph::showTable(const calc::ReliabilityTable& table, const calc::NumberLocale& locale) {
    showRangeNumber(lbl5LN, kLowerNumberLeft, calc::plainText(table.lower, locale));
    showRangeNumber(lbl5UN, kUpperNumberLeft, calc::plainText(table.upper, locale));
    // The ticks are redrawn because drawEmptyFrame at the click erased them.
    graph::drawVerticalTicks(*pic5graph);
    txt5list->setText(QString::fromStdString(table.text));
    graph::drawCurve(*pic5graph, table.lower, table.upper, table.reliabilities);
    graph::drawItemCountTicks(*pic5graph, table.lower, table.upper);
}

}  // namespace ui
