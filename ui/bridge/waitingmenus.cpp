/*
 * An application-wide event filter swallows every context-menu request aimed at a scroll bar, so
 * no scroll bar opens its own menu; every other event passes on.
 */
#include "ui/bridge/waitingmenus.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QScrollBar>

namespace ui {
namespace {

class MenuThatWaitsRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true consumes the event before the scroll bar sees it.
        return event->type() == QEvent::ContextMenu && qobject_cast<QScrollBar*>(watched);
    }
};

}  // namespace

QObject* refuseMenusThatWait(QApplication& application) {
    auto* refusal = new MenuThatWaitsRefusal(&application);
    application.installEventFilter(refusal);
    return refusal;
}

}  // namespace ui
