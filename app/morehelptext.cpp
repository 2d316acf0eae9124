/*
 * Builds the help on more computations from the same table the menu uses. A new window's option,
 * inputs and method therefore appear here with no separate text to edit.
 */
#include "app/morehelptext.h"

#include "app/morewindows.h"
#include "ui/windows/computationform.h"

namespace app {

std::vector<std::string> moreHelpLines() {
    const std::string indent(5, ' ');
    std::vector<std::string> lines{indent + "Mirtavo -- 'More Computations'", ""};
    for (const MoreWindow& window : moreWindows()) {
        const ui::ComputationDesign& design = window.design();
        lines.push_back(std::string("*") + design.option);
        for (const ui::FieldDesign& input : design.inputs) {
            lines.push_back(indent + input.label + " e.g. " + input.example);
        }
        lines.push_back(indent + design.method);
        // A blank line ends each window's block, just as one follows the title, so the blocks stay
        // apart.
        lines.emplace_back();
    }
    lines.emplace_back(
        "Results are shown to four decimals, rounded so that they never claim more than the "
        "computation: interval limits outward, a standard error and p up, W down, a corrected "
        "correlation toward zero.");
    return lines;
}

}  // namespace app
