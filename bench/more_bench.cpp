// A whole "Run" click of each window of more computations: the fields read, the computation,
// the results written and the window repainted; with the help's examples, and with the inputs
// that cost the most (the most respondents, the most items, the narrowest interval).
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "bench/benchsupport.h"
#include "ui/windows/forms.h"
#include "ui/windows/frmAlphaci.h"
#include "ui/windows/frmAlphacomp.h"
#include "ui/windows/frmAtten.h"
#include "ui/windows/frmRespneed.h"
#include "ui/windows/frmSem.h"

namespace {

template <class F>
void click(benchmark::State& state, const QStringList& typed) {
    bench::LargeScreen screen;
    bench::SilentMessageBox messages;
    ui::Forms forms(screen, messages);
    F& window = forms.show<F>();
    const ui::ComputationDesign& design = F::design();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        window.template findChild<QLineEdit*>(design.inputs.at(i).name)->setText(typed[i]);
    }
    auto* run = window.template findChild<QPushButton*>(design.goButton);
    for (auto _ : state) {
        run->click();
        window.repaint();
    }
}

void BM_Alphaci(benchmark::State& state, QStringList typed) { click<ui::frmAlphaci>(state, typed); }
void BM_Sem(benchmark::State& state, QStringList typed) { click<ui::frmSem>(state, typed); }
void BM_Respneed(benchmark::State& state, QStringList typed) {
    click<ui::frmRespneed>(state, typed);
}
void BM_Alphacomp(benchmark::State& state, QStringList typed) {
    click<ui::frmAlphacomp>(state, typed);
}
void BM_Atten(benchmark::State& state, QStringList typed) { click<ui::frmAtten>(state, typed); }

BENCHMARK_CAPTURE(BM_Alphaci, example, QStringList{".85", "12", "200", "95"});
BENCHMARK_CAPTURE(BM_Alphaci, most, QStringList{".85", "32767", "1000000000", "99.999"});
BENCHMARK_CAPTURE(BM_Sem, example, QStringList{".85", "100", "50", "95"});
BENCHMARK_CAPTURE(BM_Respneed, example, QStringList{".85", "5", ".1", "95"});
// About 471 million respondents, and none: the search runs over the whole range.
BENCHMARK_CAPTURE(BM_Respneed, near_most, QStringList{".85", "12", ".00004", "95"});
BENCHMARK_CAPTURE(BM_Respneed, none, QStringList{".85", "32767", ".000001", "99.999"});
BENCHMARK_CAPTURE(BM_Alphacomp, example, QStringList{".78", "41", ".71", "151"});
BENCHMARK_CAPTURE(BM_Alphacomp, most, QStringList{".78", "1000000000", ".71", "1000000000"});
BENCHMARK_CAPTURE(BM_Atten, example, QStringList{".3", ".8", ".8"});

}  // namespace
