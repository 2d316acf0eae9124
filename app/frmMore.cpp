/*
 * Builds the menu of more computations from the moreWindows table, one option for each row,
 * stacked 360 twips apart, with Help in the row after the last. The constructor sizes the client
 * area from the table's length and then creates, places and connects the controls. A click on the
 * option numbered i shows row i - 1. Form_Load unchecks every option on load, as the main menu
 * does.
 */
#include "app/frmMore.h"

#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "app/frmMoreHelp.h"
#include "app/morewindows.h"
#include "ui/controls/controls.h"
#include "ui/controls/fonts.h"
#include "ui/geometry/twips.h"
#include "ui/windows/computationform.h"
#include "ui/windows/forms.h"

namespace app {
namespace {

// The options stand one under another, Help in the row after the last, in twips.
constexpr int kOptionLeft = 240;
constexpr int kFirstOptionTop = 240;
constexpr int kOptionStep = 360;
constexpr int kOptionWidth = 7215;
constexpr int kRowHeight = 255;
constexpr int kHelpLeft = 6720;
constexpr int kHelpWidth = 735;
constexpr int kClientWidth = 7530;
constexpr int kBelowHelp = 375;

// Gives the top of a row in twips. Index 0 is at 240, and index 5 is at 240 + 5 × 360 = 2040,
// which is Help's row when there are five windows.
int optionTop(std::size_t index) { return kFirstOptionTop + kOptionStep * static_cast<int>(index); }

}  // namespace

frmMore::frmMore(ui::Forms& forms) : Form(forms) {
    setWindowTitle(QStringLiteral("Mirtavo -- More Computations"));
    // The height is the top of Help's row plus 375: with five windows, 2040 + 375 = 2415.
    setClientArea(kClientWidth, optionTop(moreWindows().size()) + kBelowHelp, false);
    createControls();
    layOut();
    connectHandlers();
}

void frmMore::createControls() {
    for (const MoreWindow& window : moreWindows()) {
        // The names follow the count so far (Option1, Option2 and on), matching the 1-based number
        // that Option_Click receives.
        const std::string name = "Option" + std::to_string(m_options.size() + 1);
        QRadioButton* option =
            ui::addOption(this, name.c_str(), QString::fromUtf8(window.design().option));
        option->setFont(ui::designFont(ui::kSansSerif, 8.25, true));
        m_options.push_back(option);
    }
    cmdHelp = ui::addButton(this, "cmdHelp", QStringLiteral("Help"));
    cmdHelp->setFont(ui::designFont(ui::kSerif, 9.75, true));
}

void frmMore::layOut() {
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        ui::place(m_options[i], kOptionLeft, optionTop(i), kOptionWidth, kRowHeight);
    }
    ui::place(cmdHelp, kHelpLeft, optionTop(m_options.size()), kHelpWidth, kRowHeight);
    // The options are one group and so one tab stop, entered on the first.
    setTabOrder(m_options.back(), cmdHelp);
    m_options.front()->setFocus();
}

void frmMore::connectHandlers() {
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        connect(m_options[i], &QRadioButton::clicked, this,
                [this, i] { Option_Click(static_cast<int>(i) + 1); });
    }
    connect(cmdHelp, &QPushButton::clicked, this, &frmMore::cmdHelp_Click);
}

void frmMore::Form_Load() {
    Form::Form_Load();
    for (QRadioButton* option : m_options) {
        // An exclusive option cannot be unchecked alone; lifting exclusivity for a moment can.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmMore::Option_Click(int number) {
    // The number is 1-based, so Option3 shows moreWindows()[2].
    moreWindows()[static_cast<std::size_t>(number - 1)].show(forms());
}

void frmMore::cmdHelp_Click() { forms().show<frmMoreHelp>(); }

}  // namespace app
