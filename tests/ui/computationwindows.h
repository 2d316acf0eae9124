#pragma once

// The five computation windows as every test that drives them alike sees them: the main
// window's option that opens each, its design (caption, size, keyboard order), its fields, its
// go button and where its result appears.

#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

#include "harness.h"
#include "tests/support/ownmessages.h"
#include "ui/controls/multilinefield.h"
#include "ui/windows/frmAlpha.h"
#include "ui/windows/frmGraph.h"
#include "ui/windows/frmItemneed.h"
#include "ui/windows/frmRfromal.h"
#include "ui/windows/frmSbalpha.h"

namespace testing_ui {

struct InputField {
    const char* name;
    const char* example;  // a value the window accepts
};

struct ComputationWindow {
    const char* option;
    const char* name;  // the window's class, which names its own messages
    ui::Form& (*show)(ui::Forms&);
    ui::Form* (*find)(ui::Forms&);
    int (*count)();
    const char* caption;
    QSize clientPixels;  // the design's twips, 15 to a pixel
    bool sizable;
    double leftDivisor;  // the free width is divided by it to place the left edge
    std::vector<InputField> inputs;
    const char* goButton;
    const char* result;     // the table window's result is its multi-line table field
    QString exampleResult;  // what the examples give, where it is one line
    QStringList tabOrder;   // the controls that take the focus, from the one it opens on

    bool listsATable() const { return std::string_view(name) == "frmGraph"; }

    QString resultText(QWidget* window) const {
        if (listsATable()) {
            return control<ui::MultiLineField>(window, result)->text();
        }
        return control(window, result)->text();
    }
};

inline const std::vector<ComputationWindow>& computationWindows() {
    // clang-format off
    static const std::vector<ComputationWindow> windows{
        {"Option1", "frmAlpha", &showWindow<ui::frmAlpha>, &loadedWindow<ui::frmAlpha>,
         &liveInstances<ui::frmAlpha>, "Estimate reliability using variances", {350, 107}, true, 2,
         {{"txt1k", "6"}, {"txt1sv", "4.5"}, {"txt1siv", "2.4"}}, "cmd1go", "txt1alpha", "0.56",
         {"txt1k", "txt1sv", "txt1siv", "cmd1go", "txt1alpha", "cmdReset"}},
        {"Option2", "frmSbalpha", &showWindow<ui::frmSbalpha>,
         &loadedWindow<ui::frmSbalpha>, &liveInstances<ui::frmSbalpha>,
         "Estimate reliability using inter-item r", {350, 85}, false, 2,
         {{"txt2k", "7"}, {"txt2r", ".15"}}, "cmd2go", "txt2alpha", "0.5526",
         {"txt2k", "txt2r", "cmd2go", "txt2alpha", "cmdReset"}},
        {"Option3", "frmRfromal", &showWindow<ui::frmRfromal>, &loadedWindow<ui::frmRfromal>,
         &liveInstances<ui::frmRfromal>, "Estimate inter-item r from alpha", {350, 83}, false, 2,
         {{"txt3k", "6"}, {"txt3alpha", ".65"}}, "cmd3go", "txt3r", "0.2363",
         {"txt3k", "txt3alpha", "cmd3go", "txt3r", "cmdReset"}},
        {"Option4", "frmItemneed", &showWindow<ui::frmItemneed>,
         &loadedWindow<ui::frmItemneed>, &liveInstances<ui::frmItemneed>,
         "How many items are needed?", {350, 83}, false, 2,
         {{"txt4r", ".2"}, {"txt4dr", ".8"}}, "cmd4go", "txt4k", "16",
         {"txt4r", "txt4dr", "cmd4go", "txt4k", "cmdReset"}},
        {"Option5", "frmGraph", &showWindow<ui::frmGraph>, &loadedWindow<ui::frmGraph>,
         &liveInstances<ui::frmGraph>,
         "Table and graph reliability as a function of the number of items", {614, 323}, false,
         1.01, {{"txt5r", ".3"}, {"txt5low", "1"}, {"txt5upper", "3"}}, "cmd5go", "txt5list", {},
         {"txt5r", "txt5low", "txt5upper", "cmd5go", "txt5list", "pic5graph", "cmdReset"}},
    };
    // clang-format on
    return windows;
}

// A computation window's row, by the name of its class.
inline const ComputationWindow& computationWindow(std::string_view name) {
    for (const ComputationWindow& window : computationWindows()) {
        if (name == window.name) {
            return window;
        }
    }
    qFatal("no computation window %.*s", static_cast<int>(name.size()), name.data());
}

}  // namespace testing_ui
