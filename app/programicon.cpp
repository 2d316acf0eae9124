/*
 * Builds the program's icon lazily. programIcon lists the pictures under the :/icons resource with
 * their sizes, and IconReadWhenDrawn reads each picture only the first time a size it serves is
 * drawn, keeping it in m_read from then on. A request takes the smallest picture at least as large
 * as asked, else the largest, and is scaled down only. An empty list gives a null QIcon, so the
 * engine is never built over no files.
 */
#include "app/programicon.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace app {

namespace {

class IconReadWhenDrawn final : public QIconEngine {
public:
    explicit IconReadWhenDrawn(QList<std::pair<int, QString>> filesBySize)
        : m_files(std::move(filesBySize)) {
        // Sorting by size then path puts the smallest covering picture first for bestFor's search.
        std::sort(m_files.begin(), m_files.end());
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = bestFor(size).first;
        // Asked for 20 with pictures of 16 and 32, bestFor chooses 32, and boundedTo reports 20.
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto& [side, file] = bestFor(size);
        // operator[] inserts a null pixmap on first use, which marks the size as not yet read. A
        // file that fails to load stays null and is tried again on the next request.
        QPixmap& picture = m_read[side];
        if (picture.isNull()) {
            picture = QPixmap(file);
        }
        // Never enlarged: a size larger than every picture gets the largest.
        const QSize drawn = picture.size().boundedTo(size);
        // A picture that already fits is returned as read. A larger one is scaled, so 32 asked as
        // 20 gives 20 by 20.
        return drawn == picture.size()
                   ? picture
                   : picture.scaled(drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Asks in device pixels, so on a screen of ratio 2 a 16-point rectangle asks for 32. The
        // ratio is then set on the pixmap so it is drawn back at 16 points.
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& file : m_files) {
            sizes.append(QSize(file.first, file.first));
        }
        return sizes;
    }

    // m_read is copied with the rest, so a clone keeps the pictures already read.
    QIconEngine* clone() const override { return new IconReadWhenDrawn(*this); }

    QString key() const override { return QStringLiteral("IconReadWhenDrawn"); }

private:
    // The smallest picture that covers the size, else the largest.
    const std::pair<int, QString>& bestFor(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        const auto covering =
            std::find_if(m_files.begin(), m_files.end(),
                         [wanted](const auto& file) { return file.first >= wanted; });
        return covering != m_files.end() ? *covering : m_files.back();
    }

    QList<std::pair<int, QString>> m_files;
    std::map<int, QPixmap> m_read;
};

}  // namespace

QIcon iconReadWhenDrawn(QList<std::pair<int, QString>> filesBySize) {
    return filesBySize.isEmpty() ? QIcon() : QIcon(new IconReadWhenDrawn(std::move(filesBySize)));
}

QIcon programIcon() {
    // Each picture is named after its size, as the build put them in.
    QList<std::pair<int, QString>> files;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList()) {
        // A name whose base is not a number gets size 0 from toInt.
        files.append({QFileInfo(name).baseName().toInt(), icons.filePath(name)});
    }
    return iconReadWhenDrawn(std::move(files));
}

}  // namespace app
