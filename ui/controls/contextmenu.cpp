/*
 * An event filter on one control takes over its context-menu requests and opens the given menu
 * with popup(). A request made while the right button is held only sets m_pending. The menu then
 * opens where that button is released, and the filter consumes that release too. The filter is the
 * control's child, so it is deleted with the control.
 */
#include "ui/controls/contextmenu.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace ui {
namespace {

class ContextMenuOnRelease : public QObject {
public:
    ContextMenuOnRelease(QMenu* menu, QObject* parent) : QObject(parent), m_menu(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            m_pending = request->reason() == QContextMenuEvent::Mouse &&
                        QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
            if (!m_pending) {
                m_menu->popup(request->globalPos());
            }
            // The request is consumed either way, so the control's own context-menu handling never
            // runs.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_pending) {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() == Qt::RightButton) {
                m_pending = false;
                m_menu->popup(release->globalPosition().toPoint());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* m_menu;
    bool m_pending = false;
};

}  // namespace

void addContextMenu(QWidget* control, QMenu* menu) {
    control->installEventFilter(new ContextMenuOnRelease(menu, control));
}

}  // namespace ui
