/*
 * Holds the table of windows of more computations, one row for each form type. Each row pairs the
 * type's static design function with a show function made for that type.
 */
#include "app/morewindows.h"

#include <array>

#include "ui/windows/forms.h"
#include "ui/windows/frmAlphaci.h"
#include "ui/windows/frmAlphacomp.h"
#include "ui/windows/frmAtten.h"
#include "ui/windows/frmRespneed.h"
#include "ui/windows/frmSem.h"

namespace app {
namespace {

// One instantiation for each form type gives a plain function pointer that a MoreWindow row can
// store.
template <class F>
ui::Form& show(ui::Forms& forms) {
    return forms.show<F>();
}

template <class F>
constexpr MoreWindow row() {
    return {&F::design, &show<F>};
}

constexpr std::array kMoreWindows{
    row<ui::frmAlphaci>(),   row<ui::frmSem>(),   row<ui::frmRespneed>(),
    row<ui::frmAlphacomp>(), row<ui::frmAtten>(),
};

}  // namespace

std::span<const MoreWindow> moreWindows() { return kMoreWindows; }

}  // namespace app
