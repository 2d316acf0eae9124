#include "ui/bridge/screenchanges.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>

#include "ui/geometry/placement.h"

// The page's pixel ratio is watched through a media query of the ratio it has now, made anew at
// each change; the platform is told first, so that the screen has its new ratio when the
// windows are drawn. Nothing is called once the program has ended.
// clang-format off
EM_JS(void, watchPixelRatio, (), {
    let ended = false;
    window.addEventListener("mirtavo-ended", () => { ended = true; });
    const watch = () => {
        matchMedia("(resolution: " + devicePixelRatio + "dppx)").addEventListener("change", () => {
            if (!ended) {
                Module.qtResizeAllScreens(null);
                Module._mirtavoRedrawWindows();
                watch();
            }
        }, { once: true });
    };
    watch();
});
// clang-format on

namespace {

// The pixel ratio the windows were last drawn at.
qreal drawnRatio = 1;

// Every control is drawn anew where the ratio changed, as a window's own redraw leaves out the
// controls that fill their background, which cover the window's.
void followScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const bool redraw = screen->devicePixelRatio() != drawnRatio;
    drawnRatio = screen->devicePixelRatio();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup) {
            continue;
        }
        const QRect frame = window->frameGeometry();
        if (const QPoint place = ui::broughtBack(frame, screen->geometry());
            place != frame.topLeft()) {
            window->move(place);
        }
        if (redraw) {
            window->update();
            for (QWidget* child : window->findChildren<QWidget*>()) {
                child->update();
            }
        }
    }
}

// A window's move is no event of Qt's accessibility; it is made one here.
class MovesSaid : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QAccessibleEvent moved(watched, QAccessible::LocationChanged);
            QAccessible::updateAccessibility(&moved);
        }
        return false;
    }
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void mirtavoRedrawWindows() { followScreen(); }

namespace ui {

void followScreenChanges(QApplication& application) {
    application.installEventFilter(new MovesSaid(&application));
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        drawnRatio = screen->devicePixelRatio();
        QObject::connect(screen, &QScreen::geometryChanged, &application, &followScreen);
    }
    watchPixelRatio();
}

}  // namespace ui
