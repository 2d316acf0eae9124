#pragma once

// The facts a platform answers, asked here so that no other file asks which platform it is on.
// One source per platform answers, chosen by the build:
//
//   unix.cpp     the Unix desktops: X11 (whose window manager tells a frame in advance),
//                Wayland, and Qt's offscreen platform, which the tests run on
//   windows.cpp  Windows, whose frame Qt knows before a window is shown (and macOS, unbuilt)
//   browser.cpp  Qt for WebAssembly in a page: no window manager, a fallback face, the
//                browser's clipboard, the page told of the end
//
// The bottom of ui/: controls, geometry and windows may include this header, which includes
// none of theirs. What ties the program to a page (its mirror and keyboard) is the browser's
// bridge, ui/bridge/, above the controls.

#include <QFont>
#include <QMargins>

#include <optional>

class QWidget;

namespace ui::platform {

// Whether there is a display to show windows on. Qt aborts with a cryptic message when it finds
// no X11 or Wayland display; Windows always has its desktop, and a browser its page.
bool hasDisplay();

// What must be set before the application is made: a browser keeps Qt's own input context out,
// which would give the focus to a field of its own, outside the page on most platforms,
// whenever a field of the program takes it.
void prepare();

// The face message boxes and fields get where the platform gives the toolkit none of its own:
// a browser's fallback is larger than a desktop's, so they get the one a Linux desktop gives.
std::optional<QFont> defaultFace();

// The frame (border and caption) the window manager will put around a top-level window that is
// not shown yet, where it can be asked in advance: under X11 it is. The window's native window
// must exist.
std::optional<QMargins> windowManagerFrame(QWidget& window);

// Whether a picture can be put on the clipboard: a browser takes one only through its
// asynchronous clipboard with picture items, on a secure page.
bool clipboardTakesPictures();

// Tells the surroundings that the program has ended: in a browser the event loop never hands
// control back to main(), so the page is told, and shows that the program has ended.
void programEnded();

}  // namespace ui::platform
