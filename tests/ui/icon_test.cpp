// The program's icon, which reads its pictures only when a size of it is drawn.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "app/programicon.h"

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

class IconTest : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
