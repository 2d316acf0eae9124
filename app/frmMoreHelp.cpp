#include "app/frmMoreHelp.h"

#include <QScrollBar>
#include <QString>

#include "app/helpfield.h"
#include "app/morehelptext.h"
#include "ui/controls/multilinefield.h"
#include "ui/geometry/placement.h"
#include "ui/windows/forms.h"

namespace app {

frmMoreHelp::frmMoreHelp(ui::Forms& forms) : Form(forms) {
    setClientArea(6480, 6015, false);
    txtHelp = makeHelpWindow(*this, QStringLiteral("Mirtavo Help -- More Computations"));
}

void frmMoreHelp::Form_Load() {
    ui::placeWindow(*this, forms().screen(), 1.2);
    txtHelp->setText(QString());
    for (const std::string& line : moreHelpLines()) {
        txtHelp->setInsertionPoint(txtHelp->length());
        txtHelp->insert(QString::fromStdString(line + "\r\n"));
    }
    // The insertion point stays behind the last line; the reader still starts at the top.
    txtHelp->verticalScrollBar()->setValue(0);
}

}  // namespace app
