// The browser's bridge to the page around the program: the page mirrors the accessible tree in
// ARIA elements (web/mirror.js) and hands on a screen reader's requests; an on-screen keyboard's
// text (web/keyboard.js) goes to the focused field; and no widget opens a menu that waits.
#include "ui/bridge/bridge.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <optional>
#include <set>
#include <string>

#include "ui/bridge/accessibletree.h"
#include "ui/bridge/screenchanges.h"
#include "ui/bridge/textentry.h"
#include "ui/bridge/waitingmenus.h"

// clang-format off
EM_JS(void, sendToMirror, (const char* windows), {
    if (window.mirtavoMirror) {
        window.mirtavoMirror.update(JSON.parse(UTF8ToString(windows)));
    }
});

EM_JS(void, connectMirror, (), {
    if (window.mirtavoMirror) {
        window.mirtavoMirror.connect((id, request) => Module._mirtavoAccessibleRequest(id, request),
                                     () => Module._mirtavoSendFocus());
    }
});

EM_JS(void, connectKeyboard, (), {
    if (window.mirtavoKeyboard) {
        window.mirtavoKeyboard.connect(
            (text, composing, before, after) =>
                Module.mirtavoEnterText(text, composing, before || 0, after || 0));
    }
});
// clang-format on

namespace {

// What the page's mirror has been sent, and what has changed since: the windows whole, or the
// nodes that events touched.
ui::accessible::PageTree pageTree;
bool sendPending = false;
bool windowsChanged = true;
std::set<QAccessible::Id> touched;
QAccessible::Id focusSent = 0;

QAccessible::Id focusedId() {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* node =
        focus != nullptr ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return node != nullptr ? QAccessible::uniqueId(node) : 0;
}

void send(const QJsonObject& message) {
    sendToMirror(QJsonDocument(message).toJson(QJsonDocument::Compact).constData());
}

void sendTree() {
    send({{QStringLiteral("windows"), pageTree.windows()}});
    windowsChanged = false;
    touched.clear();
    focusSent = focusedId();
}

// The nodes that changed, and the focus where it was and where it is, so that the page moves
// it; the windows whole where a node is no longer where the page has it.
void sendChanges() {
    sendPending = false;
    if (windowsChanged) {
        sendTree();
        return;
    }
    const QAccessible::Id focus = focusedId();
    for (QAccessible::Id id : {focusSent, focus}) {
        if (id != 0) {
            touched.insert(id);
        }
    }
    const std::optional<QJsonArray> nodes = pageTree.nodes(touched);
    if (!nodes) {
        sendTree();
        return;
    }
    send({{QStringLiteral("nodes"), *nodes}});
    touched.clear();
    focusSent = focus;
}

// What opens, closes, shows, hides or moves something changes the windows (a window moved
// moves every control in it); anything else (a text, a state, the focus) changes the node it is
// about.
bool changesTheWindows(QAccessible::Event type) {
    switch (type) {
        case QAccessible::LocationChanged:
        case QAccessible::ObjectCreated:
        case QAccessible::ObjectDestroyed:
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
        case QAccessible::ObjectReorder:
        case QAccessible::ParentChanged:
        case QAccessible::DialogStart:
        case QAccessible::DialogEnd:
        case QAccessible::Alert:
        case QAccessible::PopupMenuStart:
        case QAccessible::PopupMenuEnd:
        case QAccessible::MenuStart:
        case QAccessible::MenuEnd:
            return true;
        default:
            return false;
    }
}

// A click or a key may bring dozens of events, and a window may be half built or half gone
// when they come: what they changed is sent once they have all come, when the program is idle
// again.
void scheduleSend(QAccessibleEvent* event) {
    if (event == nullptr || changesTheWindows(event->type())) {
        windowsChanged = true;
    } else if (QAccessibleInterface* node = event->accessibleInterface(); node != nullptr) {
        touched.insert(QAccessible::uniqueId(node));
    }
    if (!sendPending) {
        sendPending = true;
        QTimer::singleShot(0, &sendChanges);
    }
}

void mirrorAccessibleTreeInPage() {
    // Qt passes no event on until the platform's accessibility is active, which no platform
    // of Qt 6.4 in a browser makes it.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform == nullptr) {
        return;
    }
    QAccessible::installUpdateHandler(&scheduleSend);
    platform->setActive(true);
    connectMirror();
    scheduleSend(nullptr);
}

bool enterTextFromPage(const std::string& text, bool composing, int before, int after) {
    return ui::enterText(QString::fromStdString(text),
                         composing ? ui::TextEntry::Compose : ui::TextEntry::Commit,
                         {before, after});
}

}  // namespace

// What the page asks of a node, in the codes of ui::accessible::Request. Answers 1 when it was
// done.
extern "C" EMSCRIPTEN_KEEPALIVE int mirtavoAccessibleRequest(unsigned id, int code) {
    using ui::accessible::Request;
    const auto request = static_cast<Request>(code);
    if (request != Request::Activate && request != Request::Focus) {
        return 0;
    }
    return ui::accessible::perform(id, request) ? 1 : 0;
}

// The page asks where the focus is at once when it must act within the user's tap
// (web/keyboard.js): a browser opens its on-screen keyboard only then.
extern "C" EMSCRIPTEN_KEEPALIVE void mirtavoSendFocus() { sendChanges(); }

EMSCRIPTEN_BINDINGS(mirtavo_page_input) {
    emscripten::function("mirtavoEnterText", &enterTextFromPage);
}

namespace ui::bridge {

void start(QApplication& application) {
    mirrorAccessibleTreeInPage();
    refuseMenusThatWait(application);
    followScreenChanges(application);
    connectKeyboard();
    // The main window's activation waits in the queue until the loop runs; handled now, the
    // window is drawn active from its first frame, where the page drew it inactive for two.
    QCoreApplication::processEvents();
}

}  // namespace ui::bridge
