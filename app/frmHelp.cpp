/*
 * Shows the program's help in a window of fixed size: the constructor sets the caption and the
 * window's one text field, and Form_Load places the window and then builds the text from the help
 * pieces in their order.
 */
#include "app/frmHelp.h"

#include <QScrollBar>
#include <QString>

#include "app/helpfield.h"
#include "app/helptext.h"
#include "ui/controls/multilinefield.h"
#include "ui/geometry/placement.h"
#include "ui/windows/forms.h"

namespace app {

frmHelp::frmHelp(ui::Forms& forms) : Form(forms) {
    setClientArea(6480, 6015, false);
    txtHelp = makeHelpWindow(*this, QStringLiteral("Mirtavo Help"));
}

void frmHelp::Form_Load() {
    ui::placeWindow(*this, forms().screen(), 1.2);
    const auto pieces = helpPieces();
    txtHelp->setText(QString::fromStdString(pieceText(pieces.front())));
    for (const HelpPiece& piece : pieces.subspan(1)) {
        // A piece marked toEnd is appended at the end of the text. Any other piece goes in
        // wherever the previous insert left the insertion point.
        if (piece.toEnd) {
            txtHelp->setInsertionPoint(txtHelp->length());
        }
        txtHelp->insert(QString::fromStdString(pieceText(piece)));
    }
    // The insertion point stays behind the last piece; the reader still starts at the top.
    txtHelp->verticalScrollBar()->setValue(0);
}

}  // namespace app
