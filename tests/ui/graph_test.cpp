// The graph's drawing operations, read back from the drawing area's display list, and the
// multi-line field's CR LF text.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <vector>

#include "calc/table.h"
#include "ui/controls/drawingarea.h"
#include "ui/controls/graph.h"
#include "ui/controls/multilinefield.h"

using ui::Segment;

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

// The left, bottom and right axes in twips, with no top line. y grows downward, so 4300 is the
// bottom axis and 800 the top of the plot, which runs from x 800 to x 5300.
const std::vector<Segment> kFrame{
    {800, 800, 800, 4300, kBlue}, {800, 4300, 5300, 4300, kBlue}, {5300, 4300, 5300, 800, kBlue}};

// Keeps the matching segments in the order they were drawn, so callers can index the curve's first
// and later segments.
std::vector<Segment> ofColour(const ui::DrawingArea& area, QRgb colour) {
    std::vector<Segment> found;
    std::copy_if(area.displayList().begin(), area.displayList().end(), std::back_inserter(found),
                 [colour](const Segment& s) { return s.colour == colour; });
    return found;
}

// The x of every item-count tick: the blue lines from the bottom axis 100 twips up.
std::vector<float> itemTickXs(const ui::DrawingArea& area) {
    std::vector<float> xs;
    for (const Segment& s : area.displayList()) {
        // Any blue segment running from 4300 up to 4200 counts as a tick. The vertical-axis ticks
        // are level lines, so their y1 and y2 are equal and they never match.
        if (s.y1 == 4300 && s.y2 == 4200) {
            xs.push_back(s.x1);
        }
    }
    return xs;
}

// Maps a count linearly across the 4500 twips from x 800 to x 5300: the lower count lands at 800
// and the upper at 5300. For 1 to 3, count 2 gives 800 + 2250 = 3050. The value is worked in
// double and cast to float, to compare equal with the segment coordinates.
float tickX(int count, int lower, int upper) {
    return static_cast<float>((count - lower) * (4500.0 / (upper - lower)) + 800);
}

// One Spearman-Brown value for each k from lower to upper inclusive. For 1 to 3 at r = .3 these
// are .3, .6 / 1.3 = 6/13 and .9 / 1.6 = 9/16.
std::vector<double> reliabilities(int lower, int upper, double r) {
    std::vector<double> list;
    for (int k = lower; k <= upper; ++k) {
        list.push_back(calc::spearmanBrown(k, r));
    }
    return list;
}

}  // namespace

class GraphTest : public QObject {
    Q_OBJECT

private slots:
    void emptyFrameIsThreeBlueAxesWithoutATop() {
        ui::DrawingArea area(nullptr);
        // This red line must be gone afterwards: drawEmptyFrame leaves only the three frame
        // segments in the display list.
        area.drawLine(1, 2, 3, 4, kRed);
        ui::graph::drawEmptyFrame(area);
        QCOMPARE(area.displayList(), kFrame);
    }

    void verticalTicksAre351TwipsApart() {
        ui::DrawingArea area(nullptr);
        // Ten heights from 800, 351 apart, so the last is 800 + 9 × 351 = 3959. At each height a
        // 40-twip tick points inward from the left axis, then another from the right axis, giving
        // 20 segments.
        ui::graph::drawVerticalTicks(area);
        QCOMPARE(area.displayList().size(), std::size_t{20});
        const float ys[] = {800, 1151, 1502, 1853, 2204, 2555, 2906, 3257, 3608, 3959};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(area.displayList()[2 * i], (Segment{800, ys[i], 840, ys[i], kBlue}));
            QCOMPARE(area.displayList()[2 * i + 1], (Segment{5300, ys[i], 5260, ys[i], kBlue}));
        }
    }

    void curveRunsFromEachLaterPointBackToTheEarlier() {
        ui::DrawingArea area(nullptr);
        // Three points give two red segments. Each runs from the later point back to the earlier
        // one, so the first starts at count 2 (x 3050) and ends at count 1 (x 800).
        ui::graph::drawCurve(area, 1, 3, reliabilities(1, 3, 0.3));
        const std::vector<Segment> curve = ofColour(area, kRed);
        QCOMPARE(curve.size(), std::size_t{2});
        const auto y = [](double rho) { return static_cast<float>((1 - rho) * 3500 + 800); };
        QCOMPARE(curve[0], (Segment{3050, y(6.0 / 13), 800, y(0.3), kRed}));
        QCOMPARE(curve[1], (Segment{5300, y(9.0 / 16), 3050, y(6.0 / 13), kRed}));
    }

    void extremeCorrelationsGiveLevelCurves() {
        // r = 1 puts every reliability at 1, on the top edge y 800. r = 0 puts every reliability
        // at 0, on the bottom axis y 4300. The counts 2 to 40 are 39 points, and nothing else is
        // drawn.
        for (const auto& [r, level] : {std::pair{1.0, 800.0f}, std::pair{0.0, 4300.0f}}) {
            ui::DrawingArea area(nullptr);
            ui::graph::drawCurve(area, 2, 40, reliabilities(2, 40, r));
            // One segment from each of the 38 later points back to the one before it.
            QCOMPARE(area.displayList().size(), std::size_t{38});
            for (const Segment& s : area.displayList()) {
                QCOMPARE(s.y1, level);
                QCOMPARE(s.y2, level);
            }
        }
    }

    // At r = 0 the curve lies on the bottom axis, and each item-count tick, drawn after the
    // curve, must cover it where they cross: lines are painted in the order they were drawn.
    void aTickDrawnAfterTheCurveCoversIt() {
        ui::DrawingArea area(nullptr);
        // At 15 twips to a pixel the drawing reaches about 353 x 287 pixels, so it fits inside 400
        // x 340.
        area.resize(400, 340);
        ui::graph::drawEmptyFrame(area);
        ui::graph::drawVerticalTicks(area);
        ui::graph::drawCurve(area, 1, 10, reliabilities(1, 10, 0));
        ui::graph::drawItemCountTicks(area, 1, 10);
        const QImage image = area.image();

        // Counts the pixels in the box, edges included, that are exactly this colour.
        const auto count = [&](QRgb colour, const QRect& box) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    n += image.pixel(x, y) == colour ? 1 : 0;
                }
            }
            return n;
        };
        // The first of from..to with the highest score.
        const auto best = [](int from, int to, auto score) {
            int found = from;
            for (int i = from; i <= to; ++i) {
                found = score(i) > score(found) ? i : found;
            }
            return found;
        };
        // The curve lies on the row with the most red; the tick, in the column with the most
        // blue in the five rows above it, near item count 5 at x 2800 twips.
        const auto row = [&](int y) { return QRect(0, y, image.width(), 1); };
        const int curveRow =
            best(0, image.height() - 1, [&](int y) { return count(kRed, row(y)); });
        QVERIFY(count(kRed, row(curveRow)) > 100);
        const auto aboveCurve = [&](int x) { return QRect(x, curveRow - 5, 1, 5); };
        // Count 5 of 1 to 10 lies at 800 + 4 × 500 = 2800 twips, which is pixel 187. The tick is
        // looked for within three columns either side.
        const int middle = qRound(2800 / 15.0);
        const int tickColumn =
            best(middle - 3, middle + 3, [&](int x) { return count(kBlue, aboveCurve(x)); });
        // A 100-twip tick is over six pixels tall, so it fills all five rows above the curve. The
        // pixel where it crosses the curve must then be blue, not red.
        QCOMPARE(count(kBlue, aboveCurve(tickColumn)), 5);
        QCOMPARE(QColor(image.pixel(tickColumn, curveRow)), QColor(kBlue));
    }

    void rangeOfTwoIsOneSegmentWithTicksAtBothEnds() {
        ui::DrawingArea area(nullptr);
        // Two points make one segment, drawn from count 2 at x 5300 back to count 1 at x 800. Both
        // ends get a tick.
        ui::graph::drawCurve(area, 1, 2, reliabilities(1, 2, 0.5));
        ui::graph::drawItemCountTicks(area, 1, 2);
        const std::vector<Segment> curve = ofColour(area, kRed);
        QCOMPARE(curve.size(), std::size_t{1});
        QCOMPARE(curve[0].x1, 5300.0f);
        QCOMPARE(curve[0].x2, 800.0f);
        QCOMPARE(itemTickXs(area), (std::vector<float>{800, 5300}));
    }

    void itemCountTicksThinOutWithTheRange_data() {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("spacing");
        // d is upper − lower. Ticks fall on multiples of the spacing, so d = 50 over 1 to 51 gives
        // 2, 4, …, 50.
        QTest::newRow("d = 49: every count") << 1 << 50 << 1 << 1;
        QTest::newRow("d = 50: even counts") << 1 << 51 << 2 << 2;
        QTest::newRow("d = 150: multiples of 10, not 5") << 1 << 151 << 10 << 10;
        QTest::newRow("d = 300: multiples of 10") << 1 << 301 << 10 << 10;
        QTest::newRow("d = 600: multiples of 20") << 1 << 601 << 20 << 20;
        QTest::newRow("d = 1000: multiples of 100") << 1 << 1001 << 100 << 100;
        // d = 57 gives a spacing of 2, counted from 0 rather than from the lower count 3, so the
        // first tick is at 4.
        QTest::newRow("multiples of the count, not from the lower") << 3 << 60 << 4 << 2;
        QTest::newRow("the full range") << 1 << 32767 << 100 << 100;
    }
    void itemCountTicksThinOutWithTheRange() {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, first);
        QFETCH(int, spacing);
        ui::DrawingArea area(nullptr);
        ui::graph::drawItemCountTicks(area, lower, upper);
        std::vector<float> expected;
        // Builds the expected tick positions from first up to upper, stepping by the spacing, each
        // mapped through tickX.
        for (int j = first; j <= upper; j += spacing) {
            expected.push_back(tickX(j, lower, upper));
        }
        QCOMPARE(itemTickXs(area), expected);
    }

    void multiLineFieldCountsCrLfAsTwoCharacters() {
        // CR and LF each count as one position. "ab\r\ncd\r\n" has length 8, and position 4 lies
        // just after the first CR LF. Inserting "xy\r\n" (4) and then "e" (1) gives 8 + 4 + 1 =
        // 13.
        ui::MultiLineField field(nullptr, "field");
        field.setText("ab\r\ncd\r\n");
        QCOMPARE(field.length(), 8);
        QCOMPARE(field.text(), QStringLiteral("ab\r\ncd\r\n"));
        QVERIFY(field.textCursor().atEnd());
        field.setInsertionPoint(4);  // the start of "cd"
        field.insert("xy\r\n");
        QCOMPARE(field.text(), QStringLiteral("ab\r\nxy\r\ncd\r\n"));
        field.setInsertionPoint(field.length());
        field.insert("e");
        QCOMPARE(field.text(), QStringLiteral("ab\r\nxy\r\ncd\r\ne"));
        QCOMPARE(field.length(), 13);
    }
};

QTEST_MAIN(GraphTest)
#include "graph_test.moc"
