#pragma once

class QMenu;
class QWidget;

namespace ui {

// Gives a control a context menu opened with popup(), which returns at once (Qt's own actions
// menu would run a nested event loop). A menu asked for by pressing the right button opens when
// it is released: opened on the press, the release that follows would close it in the browser.
void addContextMenu(QWidget* control, QMenu* menu);

}  // namespace ui
