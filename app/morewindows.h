#pragma once

#include <span>

namespace ui {
class Form;
class Forms;
struct ComputationDesign;
}  // namespace ui

namespace app {

// A window of more computations as the menu and its help know it: its design (option, fields,
// method) and how to show it.
struct MoreWindow {
    const ui::ComputationDesign& (*design)();
    ui::Form& (*show)(ui::Forms& forms);
};

// The windows of more computations in the order of their options: a new window is a new row.
std::span<const MoreWindow> moreWindows();

}  // namespace app
