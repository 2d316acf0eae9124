// Where windows stand: the placement rule's edge, and a window brought back whole onto a
// smaller screen.
#include <QPoint>
#include <QRect>
#include <QTest>

#include "ui/geometry/placement.h"

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    // Each case is (screen − window) / divisor. For example, (15360 − 6570) / 1.2 = 7325 and
    // (11520 − 3375) / 2 = 4072.5. A window wider than the screen gives a negative edge: (3000 −
    // 7530) / 2 = -2265, which is not clamped to 0.
    void placedEdgeDividesTheFreeSpace() {
        QCOMPARE(ui::placedEdge(15360, 6570, 1.2), 7325.0f);
        QCOMPARE(ui::placedEdge(15360, 6570, 2), 4395.0f);
        QCOMPARE(ui::placedEdge(15360, 9300, 1.01), 6000.0f);
        QCOMPARE(ui::placedEdge(11520, 3375, 2), 4072.5f);
        QCOMPARE(ui::placedEdge(3000, 7530, 2), -2265.0f);
    }

    // A window overhanging the right or bottom is pulled back by its size: (640 − 350, 450 − 130)
    // = (290, 320). Negative positions go to 0, and a window larger than the screen goes to its
    // corner. On a screen that does not start at 0, a window already inside stays put.
    void windowsComeBackWholeOntoASmallerScreen() {
        const QRect screen(0, 0, 640, 450);
        QCOMPARE(ui::broughtBack({100, 50, 350, 130}, screen), QPoint(100, 50));  // stays moved
        QCOMPARE(ui::broughtBack({400, 380, 350, 130}, screen), QPoint(290, 320));
        QCOMPARE(ui::broughtBack({-20, -5, 350, 130}, screen), QPoint(0, 0));
        QCOMPARE(ui::broughtBack({-295, 100, 910, 470}, screen), QPoint(0, 0));  // larger
        QCOMPARE(ui::broughtBack({700, 20, 100, 30}, {640, 0, 800, 600}), QPoint(700, 20));
    }
};

QTEST_MAIN(GeometryTest)
#include "geometry_test.moc"
