#pragma once

#include "ui/windows/computationform.h"

namespace ui {

// "Confidence interval for alpha": Feldt's interval from alpha, the items, the respondents and the
// level.
class frmAlphaci : public ComputationForm {
public:
    explicit frmAlphaci(Forms& forms);
    static const ComputationDesign& design();

    void cmd6go_Click();
};

}  // namespace ui
