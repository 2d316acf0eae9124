#pragma once

#include <string>
#include <vector>

namespace app {

// The lines of the help on more computations, each without its line break: a title, then for
// each window of more computations its option as a heading, every input's label with an
// example, and its method; then a closing line on how results are rounded.
std::vector<std::string> moreHelpLines();

}  // namespace app
