#pragma once

#include "ui/windows/form.h"

namespace ui {
class MultiLineField;
}

namespace app {

// "Mirtavo Help -- More Computations": what each window of more computations asks for, with an
// example of every value, and its method.
class frmMoreHelp : public ui::Form {
public:
    explicit frmMoreHelp(ui::Forms& forms);

    // Places the window right of centre and builds the help text line by line.
    void Form_Load() override;

private:
    ui::MultiLineField* txtHelp = nullptr;
};

}  // namespace app
