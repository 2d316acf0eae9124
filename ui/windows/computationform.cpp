/*
 * Builds one computation window from its design: a row per input, then a row per result, each a
 * label with a field, with Reset and Run sharing the last row. The constructor first sizes the
 * client area by the row count. createControls then makes the controls, and layOut places them and
 * sets the keyboard order. layOut relies on m_labels, m_inputs and m_results having been filled in
 * that same row order. run reads every input field's text, hands the texts and the user's number
 * locale to the design's compute function, and passes the outcome, the form's message box and the
 * result fields to playOutcome.
 */
#include "ui/windows/computationform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>

#include "ui/controls/controls.h"
#include "ui/controls/fonts.h"
#include "ui/geometry/twips.h"
#include "ui/windows/forms.h"
#include "ui/windows/outcomeplayer.h"

namespace ui {
namespace {

// The common layout, in twips.
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 360;
constexpr int kLabelLeft = 120;
constexpr int kLabelEnd = 4335;
constexpr int kLabelHeight = 255;
constexpr int kFieldLeft = 4440;
constexpr int kControlWidth = 735;
constexpr int kControlHeight = 330;
constexpr int kResetLeft = 120;
constexpr int kGoLeft = 960;
// The last result's label starts clear of the go button beside it.
constexpr int kLastLabelLeft = 1800;
constexpr int kClientWidth = 5250;
constexpr int kBelowLastRow = 405;

// Row 0 starts at 120 twips and each row adds 360, so row 2 starts at 840.
int rowTop(std::size_t row) { return kFirstRowTop + kRowStep * static_cast<int>(row); }

// The labels are named Label1, Label2, ... in row order.
QLabel* addLabelFor(QWidget* window, std::vector<QLabel*>& labels, const FieldDesign& field) {
    // Numbered from the labels already made: with two in the vector the next one is Label3.
    const std::string name = "Label" + std::to_string(labels.size() + 1);
    labels.push_back(addLabel(window, name.c_str(), QString::fromUtf8(field.label)));
    return labels.back();
}

}  // namespace

ComputationForm::ComputationForm(Forms& forms, const ComputationDesign& design)
    : Form(forms), m_design(design) {
    setWindowTitle(QString::fromUtf8(design.caption));
    setFont(designFont(kSansSerif, 8.25, true));
    // With two inputs and one result the last row is 2, whose top is 840, so the client area is
    // 840 + 405 = 1,245 twips high.
    const std::size_t lastRow = design.inputs.size() + design.results.size() - 1;
    setClientArea(kClientWidth, rowTop(lastRow) + kBelowLastRow, true);
    createControls();
    layOut();
    connect(m_reset, &QPushButton::clicked, this, &ComputationForm::cmdReset_Click);
    setGoButton(m_goButton);
}

void ComputationForm::createControls() {
    for (const FieldDesign& input : m_design.inputs) {
        QLineEdit* field = addField(this, input.name, addLabelFor(this, m_labels, input));
        field->setText(QString::fromUtf8(input.initial));
        m_inputs.push_back(field);
    }
    for (const FieldDesign& result : m_design.results) {
        QLabel* label = addLabelFor(this, m_labels, result);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        m_results.push_back(addField(this, result.name, label));
    }
    m_goButton = addButton(this, m_design.goButton, QStringLiteral("Run"));
    m_reset = addButton(this, "cmdReset", QStringLiteral("Reset"));
}

void ComputationForm::layOut() {
    const std::size_t lastRow = m_inputs.size() + m_results.size() - 1;
    for (std::size_t row = 0; row <= lastRow; ++row) {
        // The last row shares its line with Reset and Run, so its label starts at 1,800 twips,
        // clear of the Run button, which ends at 960 + 735 = 1,695.
        const bool inButtonRow = row == lastRow;
        const bool isResult = row >= m_inputs.size();
        const int labelLeft = inButtonRow ? kLastLabelLeft : kLabelLeft;
        place(m_labels[row], labelLeft, rowTop(row), kLabelEnd - labelLeft, kLabelHeight);
        QLineEdit* field = isResult ? m_results[row - m_inputs.size()] : m_inputs[row];
        place(field, kFieldLeft, rowTop(row), kControlWidth, kControlHeight);
    }
    place(m_reset, kResetLeft, rowTop(lastRow), kControlWidth, kControlHeight);
    place(m_goButton, kGoLeft, rowTop(lastRow), kControlWidth, kControlHeight);

    // Keyboard order: the inputs, then Run, then the results, then Reset.
    std::vector<QWidget*> chain(m_inputs.begin(), m_inputs.end());
    chain.push_back(m_goButton);
    chain.insert(chain.end(), m_results.begin(), m_results.end());
    chain.push_back(m_reset);
    setTabChain(chain);
    m_inputs.front()->setFocus();
}

void ComputationForm::run() {
    std::vector<std::string> texts;
    for (const QLineEdit* input : m_inputs) {
        texts.push_back(fieldText(input));
    }
    playOutcome(m_design.compute(texts, userNumberLocale()), forms().messageBox(), m_results);
}

}  // namespace ui
