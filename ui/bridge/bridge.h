#pragma once

// The browser's bridge: what ties the program to the page around it, over the controls. Built
// into the browser build only (and the tests that drive it), as its own library:
//
//   bridge.h, page.cpp  start(): the C++ side of web/mirror.js and web/keyboard.js
//   accessibletree.h    what assistive technology knows of the windows, for the page's mirror
//   screenchanges.h     windows brought back and drawn anew when the page zooms or shrinks
//   textentry.h         an on-screen keyboard's text into the focused field
//   waitingmenus.h      no menu that waits in a nested event loop
//
// Includes point one way: the bridge over the controls, which know nothing of it.

class QApplication;

namespace ui::bridge {

// Ties the page to the program once its main window is shown, before the loop runs: the page
// mirrors the accessible tree in ARIA elements (web/mirror.js) and carries out a screen
// reader's requests on the controls; the text an on-screen keyboard commits or composes
// (web/keyboard.js) goes to the focused field; no widget opens a menu that would wait for the
// user, since nothing may wait on the browser's only thread; windows follow the page's size and
// pixel ratio as it zooms or shrinks; and the main window's activation
// is handled, so that the first frame draws it active.
void start(QApplication& application);

}  // namespace ui::bridge
