// Windows, whose frame Qt knows before a window is shown (and macOS, which is not built): no
// display to look for, no window manager to ask, a clipboard that takes pictures.
#include "ui/platform/platform.h"

namespace ui::platform {

bool hasDisplay() { return true; }

void prepare() {}

std::optional<QFont> defaultFace() { return std::nullopt; }

std::optional<QMargins> windowManagerFrame(QWidget& /*window*/) { return std::nullopt; }

bool clipboardTakesPictures() { return true; }

void programEnded() {}

}  // namespace ui::platform
