#pragma once

#include "ui/windows/computationform.h"

namespace ui {

// "Compare two alphas": Feldt's test of the alphas of two independent samples.
class frmAlphacomp : public ComputationForm {
public:
    explicit frmAlphacomp(Forms& forms);
    static const ComputationDesign& design();

    void cmd9go_Click();
};

}  // namespace ui
