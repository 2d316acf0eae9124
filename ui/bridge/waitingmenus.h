#pragma once

class QApplication;
class QObject;

namespace ui {

// Keeps every widget from opening a menu of its own that waits for the user in a nested event
// loop, which never returns where the program shares the browser's only thread: a scroll bar's
// context menu (Scroll here, Top, Bottom, ...) is one. Fields keep their menus, which do not wait.
// Answers the guard, which the application owns; deleted, it lets such menus open again.
QObject* refuseMenusThatWait(QApplication& application);

}  // namespace ui
