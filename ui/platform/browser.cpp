// Qt for WebAssembly in a page, which shows the program's windows in its canvas and stands in
// for the desktop: no window manager, a fallback face, the browser's clipboard and the end.
#include "ui/platform/platform.h"

#include <QString>
#include <QtGlobal>

#include <emscripten.h>

// clang-format off
EM_JS(bool, browserTakesPictures, (), {
    return window.isSecureContext && typeof ClipboardItem === "function" &&
           !!(navigator.clipboard && navigator.clipboard.write);
});
// clang-format on

namespace ui::platform {

bool hasDisplay() { return true; }

void prepare() {
    // No input context has this name, so Qt makes none.
    qputenv("QT_IM_MODULE", "none");
}

std::optional<QFont> defaultFace() { return QFont(QStringLiteral("DejaVu Sans"), 9); }

std::optional<QMargins> windowManagerFrame(QWidget& /*window*/) { return std::nullopt; }

bool clipboardTakesPictures() { return browserTakesPictures(); }

void programEnded() { EM_ASM(window.dispatchEvent(new Event("mirtavo-ended"));); }

}  // namespace ui::platform
