#pragma once

#include "ui/windows/computationform.h"

namespace ui {

// "How many respondents are needed?": the fewest respondents for an interval for alpha no wider
// than a width.
class frmRespneed : public ComputationForm {
public:
    explicit frmRespneed(Forms& forms);
    static const ComputationDesign& design();

    void cmd8go_Click();
};

}  // namespace ui
