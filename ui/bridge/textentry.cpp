#include "ui/bridge/textentry.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace ui {
namespace {

// Text being composed stands underlined, with the insertion point behind it.
QList<QInputMethodEvent::Attribute> composing(const QString& text) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const auto length = static_cast<int>(text.size());
    return {{QInputMethodEvent::TextFormat, 0, length, underlined},
            {QInputMethodEvent::Cursor, length, 1, {}}};
}

bool takesText(const QWidget* field) {
    return field != nullptr && field->isEnabled() &&
           field->testAttribute(Qt::WA_InputMethodEnabled);
}

// Enter reaches a field as a key, or only as the question whether it may have the key first,
// when a window's shortcut takes it.
bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The replaced text that lies in the field, counted from the selection's ends.
Replacing within(const QWidget* field, Replacing replacing) {
    const int cursor = field->inputMethodQuery(Qt::ImCursorPosition).toInt();
    const int anchor = field->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    const auto length =
        static_cast<int>(field->inputMethodQuery(Qt::ImSurroundingText).toString().size());
    return {std::clamp(replacing.before, 0, std::min(cursor, anchor)),
            std::clamp(replacing.after, 0, length - std::max(cursor, anchor))};
}

bool send(QWidget* field, const QString& text, TextEntry entry, Replacing replacing = {}) {
    const bool commit = entry == TextEntry::Commit;
    QInputMethodEvent event(commit ? QString() : text,
                            commit ? QList<QInputMethodEvent::Attribute>() : composing(text));
    if (commit) {
        // The field drops its selection first; the replaced text is counted from there.
        const Replacing replaced = within(field, replacing);
        event.setCommitString(text, -replaced.before, replaced.before + replaced.after);
    }
    QCoreApplication::sendEvent(field, &event);
    return event.isAccepted();
}

// What is being composed belongs to the field where it began. An on-screen keyboard settles it
// only once the page's own field loses the page's focus, which is after the program's focus has
// moved (a tap on the next field, or on a button): so, as a desktop's input methods do, it is
// settled in its field when the focus leaves that field or Enter is pressed there, and the
// keyboard's own commit of the same text, when it comes, has already landed.
class Composition : public QObject {
public:
    static Composition& instance() {
        static auto* composition = new Composition(qApp);
        return *composition;
    }

    bool enter(const QString& text, TextEntry entry, Replacing replacing) {
        if (entry == TextEntry::Compose) {
            if (field_.isNull()) {
                field_ = QApplication::focusWidget();
            }
            settled_.reset();
            text_ = text;
            return takesText(field_) && send(field_, text, entry);
        }
        if (settled_ == text) {
            settled_.reset();
            return true;
        }
        QWidget* field = field_.isNull() ? QApplication::focusWidget() : field_.data();
        field_.clear();
        settled_.reset();
        return takesText(field) && send(field, text, entry, replacing);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        if ((event->type() == QEvent::FocusOut || isEnterKey(event)) && target == field_ &&
            takesText(field_)) {
            settle();
        }
        return false;
    }

private:
    explicit Composition(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    void settle() {
        QWidget* field = field_.data();
        field_.clear();
        settled_ = text_;
        send(field, text_, TextEntry::Commit);
    }

    QPointer<QWidget> field_;
    QString text_;
    std::optional<QString> settled_;
};

}  // namespace

bool enterText(const QString& text, TextEntry entry, Replacing replacing) {
    return Composition::instance().enter(text, entry, replacing);
}

}  // namespace ui
