#pragma once

#include <vector>

#include "ui/windows/form.h"

class QPushButton;
class QRadioButton;

namespace app {

// "Mirtavo -- More Computations": the menu of the computations beyond the first five, one
// option for each window of more computations, and their help.
class frmMore : public ui::Form {
public:
    explicit frmMore(ui::Forms& forms);

    void Form_Load() override;
    // The options are numbered from 1, as their names: Option1 shows the first window.
    void Option_Click(int number);
    void cmdHelp_Click();

private:
    void createControls();
    void layOut();
    void connectHandlers();

    std::vector<QRadioButton*> m_options;
    QPushButton* cmdHelp = nullptr;
};

}  // namespace app
