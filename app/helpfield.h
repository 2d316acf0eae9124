#pragma once

class QString;

namespace ui {
class Form;
class MultiLineField;
}  // namespace ui

namespace app {

// Makes a window a help window: its caption, the help's fixed client area and one multi-line
// field filling it, 15 twips wider than the window as designed, named for assistive technology
// as the window is.
ui::MultiLineField* makeHelpWindow(ui::Form& window, const QString& caption);

}  // namespace app
