/*
 * Reads Qt's accessible interfaces of the shown top-level windows into JSON entries, and carries
 * out a page's requests on nodes found by id. describeShownWindows hands each visible window's
 * root to Describer, which builds one entry per node, recurses into its children and folds
 * role-less containers into their parent. PageTree::windows replaces the recorded text hashes with
 * those of a full walk, while PageTree::nodes only adds to them. A multi-line value is marked kept
 * only when its hash matches the one recorded. perform refuses a node that is gone, hidden or in a
 * blocked window, then focuses it or runs its preferred action.
 */
#include "ui/bridge/accessibletree.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMenu>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "ui/controls/drawingarea.h"

namespace ui::accessible {
namespace {

// Any role other than an alert message or a popup menu is described as a dialog.
QString windowRole(const QAccessibleInterface& node) {
    switch (node.role()) {
        case QAccessible::AlertMessage:
            return QStringLiteral("alertdialog");
        case QAccessible::PopupMenu:
            return QStringLiteral("menu");
        default:
            return QStringLiteral("dialog");
    }
}

// Empty for a container that is only layout: its children are taken up into its parent.
QString controlRole(const QAccessibleInterface& node) {
    // The graph is drawn on a plain widget, which Qt knows only as a client area.
    if (dynamic_cast<const DrawingArea*>(node.object()) != nullptr) {
        // Checked before the table: a client area has no entry there, so the drawing would
        // otherwise be flattened into its parent.
        return QStringLiteral("img");
    }
    struct Mapping {
        QAccessible::Role qt;
        const char* aria;
    };
    static constexpr Mapping roles[] = {
        {QAccessible::RadioButton, "radio"}, {QAccessible::CheckBox, "checkbox"},
        {QAccessible::Button, "button"},     {QAccessible::EditableText, "textbox"},
        {QAccessible::Graphic, "img"},       {QAccessible::Separator, "separator"},
        {QAccessible::MenuItem, "menuitem"}, {QAccessible::StaticText, "text"},
    };
    // Linear search over the table; any role not listed falls through to the empty result.
    for (const Mapping& mapping : roles) {
        if (mapping.qt == node.role()) {
            return QLatin1String(mapping.aria);
        }
    }
    return {};
}

// While a modal box is open, every other window is held back from the user.
bool isBlocked(const QWindow* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    // With no modal widget nothing is blocked; otherwise every window but the modal one is,
    // including a null window.
    return modal != nullptr && window != modal->windowHandle();
}

// Empty texts and false flags are left out, so a missing key means empty or false.
void putText(QJsonObject& entry, const char* key, const QString& text) {
    if (!text.isEmpty()) {
        entry.insert(QLatin1String(key), text);
    }
}

void putFlag(QJsonObject& entry, const char* key, bool flag) {
    if (flag) {
        entry.insert(QLatin1String(key), true);
    }
}

// Where a field's selection stands, or its insertion point (start and end alike), counted in
// UTF-16 units as a web page counts.
void putSelection(QJsonObject& entry, QAccessibleInterface& node) {
    QAccessibleTextInterface* text = node.textInterface();
    if (text == nullptr) {
        return;
    }
    // With no selection both ends equal the cursor, e.g. cursor 5 gives 5 and 5; otherwise the
    // first selection's bounds overwrite them.
    int start = text->cursorPosition();
    int end = start;
    if (text->selectionCount() > 0) {
        text->selection(0, &start, &end);
    }
    entry.insert(QStringLiteral("selectionStart"), start);
    entry.insert(QStringLiteral("selectionEnd"), end);
}

}  // namespace

// Describes nodes for a one-off reading, where every value goes, or for a page that keeps what
// it was sent (a PageTree), where a multi-line text it has unchanged goes as kept.
class Describer {
public:
    explicit Describer(const PageTree* page = nullptr) : m_page(page) {}

    // Builds one entry without children; the id goes as qint64 so the unsigned value stays
    // non-negative in JSON.
    QJsonObject node(QAccessibleInterface& node, const QString& role, bool blocked) {
        const QAccessible::State state = node.state();
        const QAccessible::Id id = QAccessible::uniqueId(&node);
        QJsonObject entry{{QStringLiteral("id"), static_cast<qint64>(id)},
                          {QStringLiteral("role"), role}};
        putText(entry, "name", node.text(QAccessible::Name));
        putText(entry, "description", node.text(QAccessible::Description));
        // Only textboxes carry a value and a selection; other roles' values are not sent.
        if (role == QLatin1String("textbox")) {
            putValue(entry, id, node.text(QAccessible::Value), state.multiLine);
            putSelection(entry, node);
        }
        putFlag(entry, "focusable", state.focusable);
        putFlag(entry, "focused", state.focused);
        // A control counts as checked only if it is also checkable.
        putFlag(entry, "checked", state.checkable && state.checked);
        putFlag(entry, "multiline", state.multiLine);
        putFlag(entry, "readonly", state.readOnly);
        // Modal follows from the role alone, so only message boxes are flagged.
        putFlag(entry, "modal", role == QLatin1String("alertdialog"));
        putFlag(entry, "blocked", blocked);
        // QAccessibleInterface::rect is in screen coordinates.
        const QRect rect = node.rect();
        entry.insert(QStringLiteral("x"), rect.x());
        entry.insert(QStringLiteral("y"), rect.y());
        entry.insert(QStringLiteral("width"), rect.width());
        entry.insert(QStringLiteral("height"), rect.height());
        return entry;
    }

    // The window's blocked flag is passed down to every descendant.
    QJsonObject window(QAccessibleInterface& window, bool blocked) {
        QJsonObject entry = node(window, windowRole(window), blocked);
        QJsonArray children;
        appendChildren(children, window, blocked);
        entry.insert(QStringLiteral("children"), children);
        return entry;
    }

    // The role a control has in the tree; empty for one the tree leaves out.
    static QString roleInTree(QAccessibleInterface& node) {
        const QString role = controlRole(node);
        // An unnamed label is dropped, and since its role is not empty its children are never
        // visited.
        if (role == QLatin1String("text") && node.text(QAccessible::Name).isEmpty()) {
            return {};
        }
        return role;
    }

    // The hash of each multi-line text described.
    std::unordered_map<QAccessible::Id, std::size_t> texts;

private:
    // The hash is recorded whether or not the text is kept, so the next full walk still counts it
    // as held. Single-line texts, or texts with no page, always go as values.
    void putValue(QJsonObject& entry, QAccessible::Id id, const QString& value, bool multiLine) {
        if (m_page != nullptr && multiLine) {
            const std::size_t hash = qHash(value);
            texts[id] = hash;
            const auto sent = m_page->m_sentTexts.find(id);
            if (sent != m_page->m_sentTexts.end() && sent->second == hash) {
                entry.insert(QStringLiteral("kept"), true);
                return;
            }
        }
        putText(entry, "value", value);
    }

    void appendChildren(QJsonArray& into, QAccessibleInterface& node, bool blocked) {
        for (int i = 0; i < node.childCount(); ++i) {
            // Null or invalid children are skipped rather than ending the walk.
            if (QAccessibleInterface* child = node.child(i); child != nullptr && child->isValid()) {
                appendNodes(into, *child, blocked);
            }
        }
    }

    // Adds the node, or for a container without a role its children; nothing for what is
    // hidden.
    void appendNodes(QJsonArray& into, QAccessibleInterface& child, bool blocked) {
        // A hidden node drops its whole subtree.
        if (child.state().invisible) {
            return;
        }
        // An empty control role means a layout container: its children go straight into the
        // parent's array.
        if (controlRole(child).isEmpty()) {
            appendChildren(into, child, blocked);
        } else if (const QString role = roleInTree(child); !role.isEmpty()) {
            into.append(node(child, role, blocked));
        }
    }

    const PageTree* m_page;
};

namespace {

// The order sets the priority: a node offering both toggle and press gets press.
QString defaultAction(const QAccessibleActionInterface& actions) {
    const QStringList names = actions.actionNames();
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
          QAccessibleActionInterface::showMenuAction(),
          QAccessibleActionInterface::setFocusAction()}) {
        if (names.contains(action)) {
            return action;
        }
    }
    return {};
}

// Only an enabled widget that takes focus qualifies; its window is activated before the focus is
// set.
bool focus(QAccessibleInterface& node) {
    auto* widget = qobject_cast<QWidget*>(node.object());
    if (widget == nullptr || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus) {
        return false;
    }
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

QJsonArray describeShownWindows(Describer& describer) {
    QJsonArray windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Hidden windows and the desktop window are skipped.
        if (!window->isVisible() || window->type() == Qt::Desktop) {
            continue;
        }
        QAccessibleInterface* root = window->accessibleRoot();
        if (root != nullptr && root->isValid() && !root->state().invisible) {
            windows.append(describer.window(*root, isBlocked(window)));
        }
    }
    return windows;
}

}  // namespace

QJsonArray describeWindows() {
    Describer describer;
    return describeShownWindows(describer);
}

QJsonArray PageTree::windows() {
    Describer describer(this);
    QJsonArray windows = describeShownWindows(describer);
    // What is no longer shown, the page no longer keeps.
    m_sentTexts = std::move(describer.texts);
    return windows;
}

std::optional<QJsonArray> PageTree::nodes(const std::set<QAccessible::Id>& ids) {
    Describer describer(this);
    QJsonArray nodes;
    std::set<QAccessible::Id> windowsDescribed;
    // Ids come in ascending order from the set; one gone or hidden node returns nullopt before
    // anything is recorded in m_sentTexts.
    for (QAccessible::Id id : ids) {
        QAccessibleInterface* node = QAccessible::accessibleInterface(id);
        if (node == nullptr || !node->isValid() || node->state().invisible) {
            return std::nullopt;
        }
        QWindow* window = node->window();
        QAccessibleInterface* root = window != nullptr ? window->accessibleRoot() : nullptr;
        if (root == nullptr || !root->isValid() || root->state().invisible) {
            return std::nullopt;
        }
        const bool blocked = isBlocked(window);
        const QAccessible::Id rootId = QAccessible::uniqueId(root);
        // Each window's root is added once, before its first node: ids 8 and 9 in window 7 give 7,
        // 8, 9.
        if (windowsDescribed.insert(rootId).second) {
            nodes.append(describer.node(*root, windowRole(*root), blocked));
        }
        // The root is never added twice, and a node the tree leaves out is skipped; neither gets
        // its children.
        if (const QString role = Describer::roleInTree(*node); id != rootId && !role.isEmpty()) {
            nodes.append(describer.node(*node, role, blocked));
        }
    }
    // Merged rather than replaced, since only some nodes were described.
    for (const auto& [id, hash] : describer.texts) {
        m_sentTexts[id] = hash;
    }
    return nodes;
}

bool perform(QAccessible::Id id, Request request) {
    QAccessibleInterface* node = QAccessible::accessibleInterface(id);
    if (node == nullptr || !node->isValid() || node->state().invisible ||
        isBlocked(node->window())) {
        return false;
    }
    if (request == Request::Focus) {
        return focus(*node);
    }
    // Activate runs the node's preferred action; a node without one refuses.
    QAccessibleActionInterface* actions = node->actionInterface();
    const QString action = actions != nullptr ? defaultAction(*actions) : QString();
    if (actions == nullptr || action.isEmpty()) {
        return false;
    }
    // A click on a menu's item closes the menu as it runs the item; Qt's action only runs it.
    QAccessibleInterface* owner = node->parent();
    // The menu is closed before the action runs.
    if (auto* menu = qobject_cast<QMenu*>(owner != nullptr ? owner->object() : nullptr)) {
        menu->close();
    }
    actions->doAction(action);
    return true;
}

}  // namespace ui::accessible
