/*
 * Makers that create each control as a child of the window, set its objectName and hand it back
 * unplaced for the caller to position. Beside them are helpers for the tab order, for a field's
 * text and for the user's decimal point.
 */
#include "ui/controls/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <limits>

#include "ui/controls/buttons.h"

namespace ui {

QLabel* addLabel(QWidget* window, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, window);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* addField(QWidget* window, const char* name, QLabel* label) {
    auto* field = new QLineEdit(window);
    field->setObjectName(name);
    // Whatever the user types or pastes reaches the number rules, however long it is.
    field->setMaxLength(std::numeric_limits<int>::max());
    if (label != nullptr) {
        label->setBuddy(field);
    }
    return field;
}

QPushButton* addButton(QWidget* window, const char* name, const QString& caption) {
    auto* button = new PushButton(caption, window);
    button->setObjectName(name);
    // With autoDefault off, the button does not become the default button of a dialog when it
    // takes the focus.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* addOption(QWidget* window, const char* name, const QString& caption) {
    auto* option = new OptionButton(caption, window);
    option->setObjectName(name);
    return option;
}

// Links each widget to the next: for A, B, C it sets A before B, then B before C. An empty or
// one-widget chain sets nothing.
void setTabChain(const std::vector<QWidget*>& chain) {
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

std::string fieldText(const QLineEdit* field) { return field->text().toStdString(); }

// Only the decimal point of the default QLocale goes into the number locale.
calc::NumberLocale userNumberLocale() { return {QLocale().decimalPoint().toStdString()}; }

}  // namespace ui
