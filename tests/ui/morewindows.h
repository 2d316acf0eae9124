#pragma once

// The windows of more computations as the tests see them, one row each, found by the name of
// the window's class: its option in the menu, its design (caption, size, fields in the keyboard's
// order) and what the help's examples give.

#include <QSize>
#include <QStringList>

#include <string_view>
#include <vector>

#include "harness.h"
#include "ui/windows/frmAlphaci.h"
#include "ui/windows/frmAlphacomp.h"
#include "ui/windows/frmAtten.h"
#include "ui/windows/frmRespneed.h"
#include "ui/windows/frmSem.h"

namespace testing_ui {

struct MoreWindow {
    const char* name;
    const char* option;  // in the menu of more computations
    ui::Form* (*find)(ui::Forms&);
    ui::Form& (*show)(ui::Forms&);
    const char* caption;
    int clientHeightTwips;            // the top of the last row + 405; every one is 5250 wide
    std::vector<const char*> inputs;  // with the level field, which holds 95 from the design
    QStringList examples;             // typed into the inputs, the level left as it is
    const char* goButton;
    std::vector<const char*> results;
    QStringList exampleResults;

    // The controls that take the focus, from the one the window opens on.
    QStringList tabOrder() const {
        return names(inputs) + QStringList{goButton} + names(results) + QStringList{"cmdReset"};
    }
    // Every input and result, in row order.
    QStringList fields() const { return names(inputs) + names(results); }

    static QStringList names(const std::vector<const char*>& controls) {
        return {controls.begin(), controls.end()};
    }
};

inline const std::vector<MoreWindow>& moreWindowRows() {
    // clang-format off
    static const std::vector<MoreWindow> rows{
        {"frmAlphaci", "Option1", &loadedWindow<ui::frmAlphaci>, &showWindow<ui::frmAlphaci>,
         "Confidence interval for alpha", 1920 + 405,
         {"txt6alpha", "txt6k", "txt6n", "txt6level"}, {".85", "12", "200"}, "cmd6go",
         {"txt6lower", "txt6upper"}, {"0.8173", "0.879"}},
        {"frmSem", "Option2", &loadedWindow<ui::frmSem>, &showWindow<ui::frmSem>,
         "Standard error of measurement", 2280 + 405,
         {"txt7rel", "txt7sv", "txt7score", "txt7level"}, {".85", "100", "50"}, "cmd7go",
         {"txt7sem", "txt7lower", "txt7upper"}, {"3.873", "42.409", "57.591"}},
        {"frmRespneed", "Option3", &loadedWindow<ui::frmRespneed>, &showWindow<ui::frmRespneed>,
         "How many respondents are needed?", 1560 + 405,
         {"txt8alpha", "txt8k", "txt8width", "txt8level"}, {".85", "5", ".1"}, "cmd8go",
         {"txt8n"}, {"89"}},
        {"frmAlphacomp", "Option4", &loadedWindow<ui::frmAlphacomp>,
         &showWindow<ui::frmAlphacomp>, "Compare two alphas", 2280 + 405,
         {"txt9alpha1", "txt9n1", "txt9alpha2", "txt9n2"}, {".78", "41", ".71", "151"}, "cmd9go",
         {"txt9w", "txt9df", "txt9p"}, {"1.3181", "40, 150", "0.2414"}},
        {"frmAtten", "Option5", &loadedWindow<ui::frmAtten>, &showWindow<ui::frmAtten>,
         "Correct a correlation for attenuation", 1200 + 405,
         {"txt10rxy", "txt10rxx", "txt10ryy"}, {".3", ".8", ".8"}, "cmd10go",
         {"txt10r"}, {"0.375"}},
    };
    // clang-format on
    return rows;
}

inline const MoreWindow& moreWindowRow(std::string_view name) {
    for (const MoreWindow& row : moreWindowRows()) {
        if (name == row.name) {
            return row;
        }
    }
    qFatal("no window of more computations %.*s", static_cast<int>(name.size()), name.data());
}

}  // namespace testing_ui
