#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "app/frmMain.h"
#include "app/programicon.h"
#include "computationwindows.h"
#include "harness.h"
#include "ui/controls/fonts.h"
#include "ui/geometry/placement.h"
#include "ui/windows/frmAlpha.h"
#include "ui/windows/frmGraph.h"
#include "ui/windows/frmItemneed.h"
#include "ui/windows/frmRfromal.h"
#include "ui/windows/frmSbalpha.h"

using namespace testing_ui;

namespace {

QImage drawnAt(const QIcon& icon, int side, qreal ratio) {
    QImage canvas(QSize(side, side) * ratio, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, side, side));
    return canvas;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutes(); }

    void startsCentredWithNoOptionSelected() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Mirtavo -- Reliability Computation"));
        // The offscreen platform frames every window with 2 px (30 twips) on each side, and the
        // rule places the frame by the outer size: (15360 - 7590) / 2 = 3885 twips = 259 px;
        // (11520 - 3435) / 2 = 4042.5 twips.
        QCOMPARE(main.pos(), QPoint(259, 270));
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}) {
            QVERIFY2(!control<QRadioButton>(&main, name)->isChecked(), name);
        }
        QCOMPARE(h.forms.find<ui::frmAlpha>(), nullptr);
        QCOMPARE(main.focusWidget(), control<QRadioButton>(&main, "Option2"));
    }

    // The whole focus chain, round to where it starts: the new button comes after every control.
    void tabOrderStartsAtTheSecondOption() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QWidget* first = control<QRadioButton>(&main, "Option2");
        QStringList order;
        QWidget* widget = first;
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
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        QCOMPARE(h.forms.find<ui::frmAlpha>(), alpha);
        QCOMPARE(control(alpha, "txt1k")->text(), QStringLiteral("6"));
    }

    // What a screen reader or voice control does to choose an option: its accessible action.
    void eachOptionsAccessibleActionRunsItsHandlerOnce_data() {
        QTest::addColumn<int>("index");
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

        QSignalSpy clicks(button, &QRadioButton::clicked);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicks.size(), 1);
        QVERIFY(button->isChecked());
        QVERIFY(accessible->state().checked);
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
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!main.isVisible());
    }

    void endThisProgramHidesEveryWindow() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        QTest::mouseClick(control<QRadioButton>(&main, "Option6"), Qt::LeftButton);
        QVERIFY(!main.isVisible());
        QVERIFY(!h.forms.find<ui::frmAlpha>()->isVisible());
    }

    void closingTheMainWindowLeavesOthersOpen() {
        Harness h;
        auto& main = h.forms.show<app::frmMain>();
        QTest::mouseClick(control<QRadioButton>(&main, "Option1"), Qt::LeftButton);
        main.close();
        releaseUnloadedWindows();
        QCOMPARE(h.forms.find<app::frmMain>(), nullptr);
        QVERIFY(h.forms.find<ui::frmAlpha>()->isVisible());
    }

    void aWindowLargerThanTheScreenGetsNegativeEdges() {
        Harness h;
        h.screen.size = QSizeF(3000, 1500);
        auto& main = h.forms.show<app::frmMain>();
        // (3000 - 7590) / 2 = -2295 twips = -153 px; (1500 - 3435) / 2 = -967.5 twips.
        QCOMPARE(main.pos(), QPoint(-153, -65));
    }

    // The icon that reads its pictures late draws the smallest picture that covers the size
    // (the largest where none does), scaled down smoothly and never up, at either pixel ratio.
    // Each picture's red is three times its side, so a pixel tells which one was drawn.
    void iconReadWhenDrawnDrawsTheSmallestCoveringPicture() {
        QTemporaryDir folder;
        QList<std::pair<int, QString>> files;
        std::map<int, QImage> pictures;
        for (int side : {64, 16, 32}) {
            QImage picture(side, side, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.fillRect(0, 0, side / 2, side, QColor(side * 3, 40, 200));
            painter.drawLine(0, side - 1, side - 1, 0);
            painter.end();
            const QString file = folder.filePath(QStringLiteral("%1.png").arg(side));
            QVERIFY(picture.save(file));
            files.append({side, file});
            // As a pixmap holds it, so that the smooth scaling blends the same values.
            pictures[side] = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        const QIcon icon = app::iconReadWhenDrawn(files);
        QCOMPARE(icon.availableSizes().size(), 3);
        // The side asked for, at a pixel ratio, and the picture that must be drawn.
        struct Case {
            int side;
            qreal ratio;
            int picked;
        };
        const Case cases[] = {{12, 1, 16}, {16, 1, 16}, {17, 1, 32}, {20, 1, 32},  {32, 1, 32},
                              {33, 1, 64}, {48, 1, 64}, {64, 1, 64}, {100, 1, 64}, {12, 2, 32},
                              {16, 2, 32}, {20, 2, 64}, {48, 2, 64}};
        for (const Case& c : cases) {
            const QSize pixels = QSize(c.side, c.side) * c.ratio;
            const QSize drawn = QSize(c.picked, c.picked).boundedTo(pixels);
            QCOMPARE(icon.actualSize(pixels), drawn);
            QCOMPARE(
                icon.pixmap(pixels).toImage(),
                pictures[c.picked].scaled(drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            // Painted, it stands centred where it is smaller than the place it is given.
            const QPoint leftMiddle(qRound(((c.side - drawn.width() / c.ratio) / 2 + 1) * c.ratio),
                                    pixels.height() / 2);
            QCOMPARE(qRed(drawnAt(icon, c.side, c.ratio).pixel(leftMiddle)), c.picked * 3);
        }
    }

    void placedEdgeDividesTheFreeSpace() {
        QCOMPARE(ui::placedEdge(15360, 6570, 1.2), 7325.0f);
        QCOMPARE(ui::placedEdge(15360, 6570, 2), 4395.0f);
        QCOMPARE(ui::placedEdge(15360, 9300, 1.01), 6000.0f);
        QCOMPARE(ui::placedEdge(11520, 3375, 2), 4072.5f);
        QCOMPARE(ui::placedEdge(3000, 7530, 2), -2265.0f);
    }

    void windowsComeBackWholeOntoASmallerScreen() {
        const QRect screen(0, 0, 640, 450);
        QCOMPARE(ui::broughtBack({100, 50, 350, 130}, screen), QPoint(100, 50));  // stays moved
        QCOMPARE(ui::broughtBack({400, 380, 350, 130}, screen), QPoint(290, 320));
        QCOMPARE(ui::broughtBack({-20, -5, 350, 130}, screen), QPoint(0, 0));
        QCOMPARE(ui::broughtBack({-295, 100, 910, 470}, screen), QPoint(0, 0));  // larger
        QCOMPARE(ui::broughtBack({700, 20, 100, 30}, {640, 0, 800, 600}), QPoint(700, 20));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
