// One whole pivot step of the main window on a 15 × 15 table, from the click
// on the pivot cell to the repainted window, history grid included, with 1,
// 200 and 1000 history grids already on the window, interleaved; Ctrl+Z with
// 1000; the same step of two-digit integers with exact values and without,
// and in the exact view, interleaved; and the memory the history takes over
// 256 steps, of typical texts and of two-digit integers. Run the memory cases
// first in a fresh process (as the default order does): later windows reuse
// the pages of earlier ones, which blurs the resident figures (the heap
// figures are not blurred).
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/engine/two_digit_table.h"
#include "bench/engine/typical_cells.h"
#include "bench/window/measures.h"
#include "engine/number_text.h"
#include "engine/tableau.h"
#include "platform/app/application.h"
#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"

namespace {

using bench::Cost;
using bench::HeapKiB;
using bench::Median;
using bench::PeakKiB;
using bench::ResidentKiB;

constexpr int kSize = 15;

// Typical texts everywhere, a nonzero pivot at the first data cell, the
// labels as the spin edits write them.
bazis::Tableau StartTable() {
    bazis::Tableau table;
    bazis::ChangeRowCount(table, kSize);
    bazis::ChangeColCount(table, kSize);
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            table.SetCell(c, r, bazis::kTypicalTexts[(7 * c + 3 * r) % bazis::kTypicalTexts.size()]);
    table.SetCell(1, 1, "2");
    return table;
}

// A main window as the program shows it, in pivot mode; several can be open
// at once, so that steps with few and with many history grids interleave.
// The program's history is that of its one main window: each window here
// brings its own in while it is used.
class Window {
public:
    explicit Window(ui::TApplication& application, bazis::Tableau start = StartTable()) : start_(std::move(start)) {
        BringHistory();
        application.CreateForm(form_);
        paints_.window = form_;
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_)) std::abort();
        QTest::mouseClick(form_->SpeedButton1, Qt::LeftButton);
        Settle();
    }

    ~Window() {
        if (inUse_ == this) inUse_ = nullptr;
    }

    // Grids as steps leave them, added at once: building a thousand by real
    // steps would take most of the run.
    void AddGrids(int count) {
        BringHistory();
        for (int grid = 0; grid < count; ++grid) AddHistoryGrid(form_->ClientArea(), start_, {1, 1});
        Settle();
    }

    int Grids() {
        BringHistory();
        return Steps.Count();
    }

    // Back to the starting table, so that every step is the same one.
    void Restore() { form_->StringGrid1->EditTable([this](bazis::Tableau& table) { table.CopyFrom(start_); }); }

    // The active window, as the one the user clicks into, with its grid in focus.
    void Activate() {
        BringHistory();
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_)) std::abort();
        form_->StringGrid1->setFocus();
        Settle();
    }

    // The click, the step, and the event loop until the window is laid out
    // and repainted.
    void Step() {
        ui::TStringGrid* grid = form_->StringGrid1;
        const QPoint pivot = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pivot);
        Settle();
    }

    void StepFromStart() {
        Restore();
        Step();
    }

    // Ctrl+T as the user presses it, and the event loop until repainted.
    void SwitchExactView() {
        QTest::keyClick(form_->StringGrid1, Qt::Key_T, Qt::ControlModifier);
        Settle();
    }

    // Ctrl+Z as the user presses it, and the event loop until repainted.
    void Undo() {
        QTest::keyClick(form_->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
        Settle();
    }

    // Keeps the number of grids the same from one measured step to the next.
    void DropNewestGrid() {
        RemoveNewestHistoryGrid();
        Settle();
    }

    // Passes of the event loop that painted, in the last Settle.
    int PaintingPasses() const { return paintingPasses_; }

    // Up to a pass of the event loop that paints nothing.
    void Settle() {
        paintingPasses_ = -1;
        do {
            paints_.count = 0;
            QCoreApplication::processEvents();
            ++paintingPasses_;
        } while (paints_.count > 0);
    }

private:
    void BringHistory() {
        if (inUse_ == this) return;
        if (inUse_) inUse_->history_ = std::exchange(Steps, StepHistory());
        Steps = std::exchange(history_, StepHistory());
        inUse_ = this;
    }

    // The window whose history is the program's.
    static inline Window* inUse_ = nullptr;

    // Paints of this window only.
    struct PaintCounter : QObject {
        PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget && widget->window() == window) ++count;
            return false;
        }
        QWidget* window = nullptr;
        int count = 0;
    };

    const bazis::Tableau start_;
    TForm1* form_ = nullptr;
    StepHistory history_;
    PaintCounter paints_;
    int paintingPasses_ = 0;
};

// The application object of the run, made in main after the QApplication.
ui::TApplication* application = nullptr;

ui::TApplication& Application() { return *application; }

void HistoryMemory(benchmark::State& state, const bazis::Tableau& start) {
    constexpr int kSteps = 256;
    for (auto _ : state) {
        Window window(Application(), start);
        window.StepFromStart();
        const double heapBefore = HeapKiB();
        const long residentBefore = ResidentKiB();
        for (int step = 1; step < kSteps; ++step) window.StepFromStart();
        state.counters["heap_KiB_per_grid"] = (HeapKiB() - heapBefore) / (kSteps - 1);
        state.counters["RSS_KiB_per_grid"] = static_cast<double>(ResidentKiB() - residentBefore) / (kSteps - 1);
        state.counters["peak_RSS_MiB"] = static_cast<double>(PeakKiB()) / 1024;
    }
}
BENCHMARK_CAPTURE(HistoryMemory, typical_texts, StartTable())->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HistoryMemory, two_digit_exact, bazis::TwoDigitTable(true))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HistoryMemory, two_digit_without_exact, bazis::TwoDigitTable(false))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One step on windows with 1, 200 and 1000 history grids, round after round,
// so that load on a shared machine falls on all of them alike; then Ctrl+Z on
// the window with 1000. Medians, their ratios to the 1-grid step, and the
// most painting passes of the event loop any step took.
void InterleavedStep(benchmark::State& state) {
    constexpr int kRounds = 40;
    constexpr int kCounts[] = {1, 200, 1000};
    std::vector<std::unique_ptr<Window>> windows;
    for (const int count : kCounts) {
        windows.push_back(std::make_unique<Window>(Application()));
        windows.back()->AddGrids(count);
    }
    for (auto _ : state) {
        std::vector<Cost> steps(std::size(kCounts));
        Cost undos;
        int passes = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t w = 0; w < windows.size(); ++w) {
                Window& window = *windows[w];
                window.Activate();
                window.Restore();
                window.Settle();
                steps[w].Measure([&] { window.Step(); });
                passes = std::max(passes, window.PaintingPasses());
                if (w + 1 < windows.size()) {
                    window.DropNewestGrid();
                } else {
                    undos.Measure([&] { window.Undo(); });
                }
            }
        }
        if (windows.back()->Grids() != kCounts[std::size(kCounts) - 1]) state.SkipWithError("Ctrl+Z did not take the step back");
        for (std::size_t w = 0; w < windows.size(); ++w) {
            const std::string grids = std::to_string(kCounts[w]);
            state.counters["step_ms_" + grids] = Median(steps[w].wall);
            state.counters["step_cpu_ms_" + grids] = Median(steps[w].cpu);
            if (w > 0) {
                state.counters["ratio_" + grids] = Median(steps[w].wall) / Median(steps[0].wall);
                state.counters["cpu_ratio_" + grids] = Median(steps[w].cpu) / Median(steps[0].cpu);
            }
        }
        state.counters["undo_ms_1000"] = Median(undos.wall);
        state.counters["undo_cpu_ms_1000"] = Median(undos.cpu);
        state.counters["painting_passes"] = passes;
    }
}
BENCHMARK(InterleavedStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same step of two-digit integers on three windows, round after round:
// with exact values, without them, and with them in the exact view. Medians
// and their ratios to the step without exact values.
void InterleavedExactStep(benchmark::State& state) {
    constexpr int kRounds = 40;
    enum { kExact, kWithout, kExactView, kWindows };
    std::vector<std::unique_ptr<Window>> windows;
    for (const bool exact : {true, false, true}) {
        windows.push_back(std::make_unique<Window>(Application(), bazis::TwoDigitTable(exact)));
        windows.back()->AddGrids(1);
    }
    windows[kExactView]->Activate();
    windows[kExactView]->SwitchExactView();
    for (auto _ : state) {
        std::vector<Cost> steps(kWindows);
        for (int round = 0; round < kRounds; ++round) {
            for (int w = 0; w < kWindows; ++w) {
                Window& window = *windows[w];
                window.Activate();
                window.Restore();
                window.Settle();
                steps[w].Measure([&] { window.Step(); });
                window.DropNewestGrid();
            }
        }
        const double without = Median(steps[kWithout].wall);
        state.counters["exact_step_ms"] = Median(steps[kExact].wall);
        state.counters["without_exact_step_ms"] = without;
        state.counters["exact_view_step_ms"] = Median(steps[kExactView].wall);
        state.counters["exact_on_off_cpu_ratio"] = Median(steps[kExact].cpu) / Median(steps[kWithout].cpu);
        std::printf("exact-on/off step ratio: %.3f\n", Median(steps[kExact].wall) / without);
        std::printf("exact-view/off step ratio: %.3f\n", Median(steps[kExactView].wall) / without);
    }
}
BENCHMARK(InterleavedExactStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    bazis::SetDecimalSeparator('.');
    ui::TApplication bazisApplication;
    bazisApplication.Initialize();
    application = &bazisApplication;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
