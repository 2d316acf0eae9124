#pragma once

#include "ui/windows/computationform.h"

namespace ui {

// "Correct a correlation for attenuation": Spearman's correction of a correlation for the
// unreliability of its two measures.
class frmAtten : public ComputationForm {
public:
    explicit frmAtten(Forms& forms);
    static const ComputationDesign& design();

    void cmd10go_Click();
};

}  // namespace ui
