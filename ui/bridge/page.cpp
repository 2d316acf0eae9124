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
#include <QString>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

#include "ui/bridge/accessibletree.h"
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
                                     () => Module._mirtavoSendAccessibleTree());
    }
});

EM_JS(void, connectKeyboard, (), {
    if (window.mirtavoKeyboard) {
        window.mirtavoKeyboard.connect(
            (text, composing) => Module.mirtavoEnterText(text, composing));
    }
});
// clang-format on

namespace {

bool sendPending = false;

void sendTree() {
    sendPending = false;
    const QByteArray windows =
        QJsonDocument(ui::accessible::describeWindows()).toJson(QJsonDocument::Compact);
    sendToMirror(windows.constData());
}

// A click or a key may bring dozens of events, and a window may be half built or half gone
// when they come: the tree is read once they have all come, when the program is idle again.
void scheduleSend(QAccessibleEvent* /*event*/) {
    if (!sendPending) {
        sendPending = true;
        QTimer::singleShot(0, &sendTree);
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

bool enterTextFromPage(const std::string& text, bool composing) {
    return ui::enterText(QString::fromStdString(text),
                         composing ? ui::TextEntry::Compose : ui::TextEntry::Commit);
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

// The page asks for the tree at once when it must act within the user's tap (web/keyboard.js):
// a browser opens its on-screen keyboard only then.
extern "C" EMSCRIPTEN_KEEPALIVE void mirtavoSendAccessibleTree() { sendTree(); }

EMSCRIPTEN_BINDINGS(mirtavo_page_input) {
    emscripten::function("mirtavoEnterText", &enterTextFromPage);
}

namespace ui::bridge {

void start(QApplication& application) {
    mirrorAccessibleTreeInPage();
    refuseMenusThatWait(application);
    connectKeyboard();
    // The main window's activation waits in the queue until the loop runs; handled now, the
    // window is drawn active from its first frame, where the page drew it inactive for two.
    QCoreApplication::processEvents();
}

}  // namespace ui::bridge
