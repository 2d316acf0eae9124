/*
 * Gives a window its caption and one multi-line field, placed at the top-left corner to fill the
 * help's client area. The field is parented to the window, so Qt deletes it with the window.
 */
#include "app/helpfield.h"

#include <QString>

#include "ui/controls/fonts.h"
#include "ui/controls/multilinefield.h"
#include "ui/geometry/twips.h"
#include "ui/windows/form.h"

namespace app {

ui::MultiLineField* makeHelpWindow(ui::Form& window, const QString& caption) {
    window.setWindowTitle(caption);
    auto* text = new ui::MultiLineField(&window, "txtHelp");
    text->setFont(ui::designFont(ui::kSansSerif, 8.25, true));
    text->setAccessibleName(caption);
    ui::place(text, 0, 0, 6495, 6015);
    return text;
}

}  // namespace app
