#pragma once

#include <QAccessible>
#include <QJsonArray>

#include <optional>
#include <set>
#include <unordered_map>

namespace ui::accessible {

// What assistive technology knows of the program's shown windows, read from Qt's accessible
// interfaces (the ones AT-SPI reads on Linux) and put as plain values that a web page can mirror
// with ARIA. A window is an array entry; each node is an object with
//   id           Qt's unique id of the interface, stable while its object lives
//   role         the ARIA role: dialog (a window), alertdialog (a message box), menu, menuitem,
//                radio, button, textbox, img, separator, or text (a label, no role of its own)
//   name, description, value       where not empty; a textbox's value is its text
//   selectionStart, selectionEnd   a textbox's selection, or its insertion point (the page
//                shows a long text's lines around it)
//   focusable, focused, checked, multiline, readonly, modal, blocked     where true; a window
//                that a modal box holds back is blocked, and so is everything in it
//   x, y, width, height            where it stands on the screen, in pixels
//   children     a window's controls, in Qt's order; the containers that only lay them out
//                are left out, and so is what Qt keeps inside a control (a field's scroll bars)
// For example the main window, once shown, is
//   {"id":7, "role":"dialog", "name":"Mirtavo -- Reliability Computation", "children":[
//     {"id":8, "role":"radio", "name":"Estimate reliability using variances", ...}, ...]}
QJsonArray describeWindows();

// What the page is sent when it keeps what it was sent before, as its mirror does: the windows
// whole when they change (one opens or closes, a box comes or goes), else only the nodes that
// changed. A multi-line text that the page has, unchanged, goes as "kept": true in place of its
// value: the full table has 32,767 lines.
class PageTree {
public:
    // Every shown window with its controls, as describeWindows gives them, but for kept texts.
    QJsonArray windows();
    // The shown nodes of these ids, each without its children, and the windows they stand in.
    // Nothing where a node is gone or hidden: then the windows are to be sent whole.
    std::optional<QJsonArray> nodes(const std::set<QAccessible::Id>& ids);

private:
    friend class Describer;
    // What each multi-line text the page holds hashed to when it was sent.
    std::unordered_map<QAccessible::Id, std::size_t> m_sentTexts;
};

// What a screen reader asks of a node, by the id describeWindows gave it. The page sends these
// codes (web/mirror.js), and the browser's bridge takes them from here.
enum class Request {
    // Does what a click does: presses a button or menu item, chooses an option, focuses a field.
    Activate = 0,
    // Gives the node's control the keyboard focus and activates its window.
    Focus = 1,
};

// Carries out the request and says whether it was done. A node that is gone, and a node of a
// window that a modal box holds back, refuse, as they refuse a click.
bool perform(QAccessible::Id id, Request request);

}  // namespace ui::accessible
