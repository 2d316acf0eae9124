#pragma once

class QApplication;

namespace ui {

// Follows the page as a desktop follows its screen. When the browser zooms or its window is made
// smaller, each window that no longer stands whole is brought back (ui::broughtBack), and every
// window is drawn anew, whole, at the new pixel ratio: the platform makes a window's picture anew
// at the next paint after the ratio changed, and a paint of a part (a caret's blink) would leave
// the rest of it unpainted. The platform follows the page's size, not its pixel ratio, which
// changes alone where the new size rounds to the old or the browser moves to another monitor:
// such a change is followed here. Each window moved, by this or by the user, is said to
// assistive technology, whose page mirror stands its controls where the window now is.
void followScreenChanges(QApplication& application);

}  // namespace ui
