/*
 * The program's main menu has six options and two buttons. Five of the options open a
 * computation's window, the sixth ends the program, and the buttons open the help and the menu of
 * more computations. The constructor sizes the client area and then creates, places and connects
 * the controls, in that order, because placing and connecting dereference the controls' pointers.
 * Form_Load clears every option when the menu loads. Each click hands the window's type straight
 * to Forms, which shows it.
 */
#include "app/frmMain.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "app/frmHelp.h"
#include "app/frmMore.h"
#include "ui/controls/controls.h"
#include "ui/controls/fonts.h"
#include "ui/controls/line.h"
#include "ui/geometry/twips.h"
#include "ui/windows/forms.h"
#include "ui/windows/frmAlpha.h"
#include "ui/windows/frmGraph.h"
#include "ui/windows/frmItemneed.h"
#include "ui/windows/frmRfromal.h"
#include "ui/windows/frmSbalpha.h"

namespace app {
frmMain::frmMain(ui::Forms& forms) : Form(forms) {
    setWindowTitle(QStringLiteral("Mirtavo -- Reliability Computation"));
    setClientArea(7530, 3375, false);
    createControls();
    layOut();
    connectHandlers();
}

void frmMain::createControls() {
    Label1 = ui::addLabel(this, "Label1", QStringLiteral("Mirtavo"));
    Label1->setFont(ui::designFont(ui::kScript, 27.75, true));
    // A QLabel paints its background role only when autoFillBackground is on, so the next line is
    // needed for the base colour to show.
    Label1->setBackgroundRole(QPalette::Base);
    Label1->setForegroundRole(QPalette::Text);
    Label1->setAutoFillBackground(true);
    Label9 = ui::addLabel(this, "Label9", QStringLiteral("Updated on 08/27/2001"));
    Label9->setFont(ui::designFont(ui::kSansSerif, 8.25, true));
    Option1 = ui::addOption(
        this, "Option1", QStringLiteral("Estimate reliability using variances (Cronbach's Alpha)"));
    Option2 =
        ui::addOption(this, "Option2",
                      QStringLiteral("Estimate reliability using inter-item r (Spearman-Brown)"));
    Option3 =
        ui::addOption(this, "Option3",
                      QStringLiteral("Estimate the inter-item correlation from the reliability"));
    Option4 = ui::addOption(this, "Option4", QStringLiteral("How many items are needed?"));
    Option5 = ui::addOption(
        this, "Option5",
        QStringLiteral("Table and graph reliability as a function of the number of items"));
    Option6 = ui::addOption(this, "Option6", QStringLiteral("End this program"));
    // The six options share one font, set in a single loop so that they stay alike.
    for (QRadioButton* option : {Option1, Option2, Option3, Option4, Option5, Option6}) {
        option->setFont(ui::designFont(ui::kSansSerif, 8.25, true));
    }
    cmdHelp = ui::addButton(this, "cmdHelp", QStringLiteral("Help"));
    cmdHelp->setFont(ui::designFont(ui::kSerif, 9.75, true));
    cmdMore = ui::addButton(this, "cmdMore", QStringLiteral("More computations..."));
    cmdMore->setFont(ui::designFont(ui::kSerif, 9.75, true));
}

// Controls are placed by left, top, width and height in twips. The options stand 360 twips apart,
// from 1200 down to 3000.
void frmMain::layOut() {
    // clang-format off
    ui::place(Label1,   480,  240, 2895, 735);
    ui::place(Label9,  5280,  840, 2175, 255);
    ui::place(Option1,  240, 1200, 7215, 255);
    ui::place(Option2,  240, 1560, 7215, 255);
    ui::place(Option3,  240, 1920, 7215, 255);
    ui::place(Option4,  240, 2280, 7215, 255);
    ui::place(Option5,  240, 2640, 7215, 255);
    // Option6 is narrower than the other options: 240 + 6375 = 6615, so it ends before Help begins
    // at 6720 on the same row.
    ui::place(Option6,  240, 3000, 6375, 255);
    ui::place(cmdHelp, 6720, 3000,  735, 255);
    // More computations sits at the title's height, right of it, and not in the column of options.
    ui::place(cmdMore, 4680,  360, 2775, 255);
    // The lines are given by two end points each. The first four draw an open frame around the
    // title, between 360 and 3240 across and 120 and 840 down, and the fifth draws a rule under it
    // at 960.
    ui::addLine(this, "Line5",  360, 120, 3240, 120);
    ui::addLine(this, "Line3",  360, 120,  360, 840);
    ui::addLine(this, "Line1",  360, 840, 2760, 840);
    ui::addLine(this, "Line6", 3240, 480, 3240, 120);
    ui::addLine(this, "Line2",  480, 960, 5280, 960);
    // clang-format on
    ui::setTabChain({Option2, Option1, Option3, Option4, Option5, Option6, cmdHelp, cmdMore});
    Option2->setFocus();
}

void frmMain::connectHandlers() {
    // The handlers connect to clicked rather than toggled, so a click on an option that is already
    // checked still opens its window.
    connect(Option1, &QRadioButton::clicked, this, &frmMain::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmMain::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &frmMain::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &frmMain::Option4_Click);
    connect(Option5, &QRadioButton::clicked, this, &frmMain::Option5_Click);
    connect(Option6, &QRadioButton::clicked, this, &frmMain::Option6_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(cmdMore, &QPushButton::clicked, this, &frmMain::cmdMore_Click);
}

void frmMain::Form_Load() {
    Form::Form_Load();
    for (QRadioButton* option : {Option1, Option2, Option3, Option4, Option5, Option6}) {
        // An exclusive option cannot be unchecked alone; lifting exclusivity for a moment can.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmMain::Option1_Click() { forms().show<ui::frmAlpha>(); }
void frmMain::Option2_Click() { forms().show<ui::frmSbalpha>(); }
void frmMain::Option3_Click() { forms().show<ui::frmRfromal>(); }
void frmMain::Option4_Click() { forms().show<ui::frmItemneed>(); }
void frmMain::Option5_Click() { forms().show<ui::frmGraph>(); }
// Ending goes through Forms for the whole program rather than closing only this menu.
void frmMain::Option6_Click() { forms().endProgram(); }
void frmMain::cmdHelp_Click() { forms().show<frmHelp>(); }
void frmMain::cmdMore_Click() { forms().show<frmMore>(); }

}  // namespace app
