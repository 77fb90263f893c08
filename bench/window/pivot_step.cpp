// One whole pivot step of the main window on a 15 × 15 table, from the click
// on the pivot cell to the repainted window, history grid included, with 1,
// 200 and 1000 history grids already on the window, interleaved, beside the
// floor of its paint (PaintFloor); Ctrl+Z with 1000; the same step of
// two-digit integers with exact values and without, and in the exact view,
// interleaved; the step in practice mode beside it, and one cell committed
// to the table being filled; a wheel notch on the window's scroll bar with
// 200 history grids; the memory the history takes over 256 steps, of
// typical texts and of two-digit integers; and the step on a work of 200
// steps with its recovery copy kept and without, interleaved, and the copy's
// cost on the window's thread and on the writer's. Run the memory cases first
// in a fresh process (as the default order does): later windows reuse the
// pages of earlier ones, which blurs the resident figures (the heap figures
// are not blurred).
//
// Instructions, which the load of a shared machine does not move:
//   bench/window/step_instructions.sh build [history grids]
// runs CollectedNotches and CollectedSteps under callgrind and prints the
// instructions of a wheel notch with 200 history grids, and on its last line
// those of one step with 1 history grid (or 1000, when asked): "instructions
// per step: N".
#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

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
#include "bench/window/paint_floor.h"
#include "bench/window/worked_steps.h"
#include "engine/exact_text.h"
#include "engine/number_text.h"
#include "engine/tableau.h"
#include "platform/app/application.h"
#include "platform/layout/client_scroller.h"
#include "window/files/window_work.h"
#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"
#include "window/practice/practice_mode.h"
#include "window/practice/practice_step.h"
#include "window/practice/practice_table.h"
#include "window/recovery/recovery_keeper.h"
#include "window/recovery/work_snapshot.h"
#include "window/work_changes.h"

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

    // A whole work in place of the window's, as opening it shows it.
    void Show(bazis::Work work) {
        BringHistory();
        ShowWork(*form_, std::move(work));
        Settle();
    }

    int Grids() {
        BringHistory();
        return Steps.Count();
    }

    TForm1& Form() { return *form_; }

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

    // The floor of the paint of the last step: the main grid and the newest
    // history grid as they are shown now.
    PaintFloor FloorOfStep() {
        BringHistory();
        return PaintFloor(*form_, {form_->StringGrid1, Steps.Newest().grid});
    }

    // One notch of the mouse wheel on the window's own scroll bar, down or
    // up, and the event loop until repainted.
    void WheelNotch(bool down) {
        QScrollBar* bar = form_->findChild<ui::ClientScroller*>()->verticalScrollBar();
        const QPointF at = QRectF(bar->rect()).center();
        QWheelEvent notch(at, bar->mapToGlobal(at), {}, {0, down ? -120 : 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &notch);
        Settle();
    }

    // Ctrl+T as the user presses it, and the event loop until repainted.
    void SwitchExactView() {
        QTest::keyClick(form_->StringGrid1, Qt::Key_T, Qt::ControlModifier);
        Settle();
    }

    // Ctrl+G as the user presses it: "Gyakorlás" on or off.
    void SwitchPractice() {
        QTest::keyClick(form_->StringGrid1, Qt::Key_G, Qt::ControlModifier);
        Settle();
    }

    // A text committed to a data cell of the main grid, as its editor
    // commits it, and the event loop until repainted.
    void Commit(ui::GridCell cell, const std::string& text) {
        ui::TStringGrid* grid = form_->StringGrid1;
        grid->model()->setData(grid->IndexOf(cell), QString::fromStdString(text), Qt::EditRole);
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
// so that load on a shared machine falls on all of them alike, with the
// floor of the step's paint after the 1-grid step; then Ctrl+Z on the window
// with 1000. Medians, their ratios to the 1-grid step, the 1-grid step's
// ratio to the floor, and the most painting passes of the event loop any
// step took.
void InterleavedStep(benchmark::State& state) {
    constexpr int kRounds = 40;
    constexpr int kCounts[] = {1, 200, 1000};
    std::vector<std::unique_ptr<Window>> windows;
    for (const int count : kCounts) {
        windows.push_back(std::make_unique<Window>(Application()));
        windows.back()->AddGrids(count);
    }
    windows[0]->Activate();
    windows[0]->StepFromStart();
    PaintFloor floor = windows[0]->FloorOfStep();
    windows[0]->DropNewestGrid();
    for (auto _ : state) {
        std::vector<Cost> steps(std::size(kCounts));
        Cost undos, floors;
        int passes = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t w = 0; w < windows.size(); ++w) {
                Window& window = *windows[w];
                window.Activate();
                window.Restore();
                window.Settle();
                steps[w].Measure([&] { window.Step(); });
                passes = std::max(passes, window.PaintingPasses());
                if (w == 0) floors.Measure([&] { floor.Paint(); });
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
        state.counters["floor_ms"] = Median(floors.wall);
        state.counters["floor_ratio"] = Median(steps[0].wall) / Median(floors.wall);
        state.counters["floor_cpu_ratio"] = Median(steps[0].cpu) / Median(floors.cpu);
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

// The step in practice mode beside the same step without it, on two windows
// of two-digit integers with exact values, round after round: the history
// grid and the table to fill against the history grid and the new table.
// The practice step is taken back with Ctrl+Z, which asks nothing. Medians
// and their ratio.
void InterleavedPracticeStep(benchmark::State& state) {
    constexpr int kRounds = 40;
    enum { kPlain, kPractice, kWindows };
    std::vector<std::unique_ptr<Window>> windows;
    for (int w = 0; w < kWindows; ++w) {
        windows.push_back(std::make_unique<Window>(Application(), bazis::TwoDigitTable(true)));
        windows.back()->AddGrids(1);
    }
    for (auto _ : state) {
        std::vector<Cost> steps(kWindows);
        for (int round = 0; round < kRounds; ++round) {
            for (int w = 0; w < kWindows; ++w) {
                Window& window = *windows[w];
                // "Gyakorlás" is the program's, as its history is: on for
                // the one window only.
                PracticeModeOn = w == kPractice;
                window.Activate();
                window.Restore();
                window.Settle();
                steps[w].Measure([&] { window.Step(); });
                if (w == kPractice) {
                    if (!PracticeFilling()) state.SkipWithError("no table to fill");
                    window.Undo();
                } else {
                    window.DropNewestGrid();
                }
            }
        }
        const double plain = Median(steps[kPlain].wall);
        state.counters["plain_step_ms"] = plain;
        state.counters["practice_step_ms"] = Median(steps[kPractice].wall);
        state.counters["practice_plain_cpu_ratio"] = Median(steps[kPractice].cpu) / Median(steps[kPlain].cpu);
        std::printf("practice/plain step ratio: %.3f\n", Median(steps[kPractice].wall) / plain);
    }
    PracticeModeOn = false;
}
BENCHMARK(InterleavedPracticeStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// One text committed to a cell of a 15 × 15 table being filled, from the
// commit to the repainted window: checked against the cell's exact value
// (two-digit integers after one step), with the cell's look, its note and
// the status line following. Every cell in turn, given its value as a
// fraction (right) and then as the program's decimal text, which only the
// rounding rule can judge (wrong), so that the table is never complete.
void PracticeCommit(benchmark::State& state) {
    Window window(Application(), bazis::TwoDigitTable(true));
    window.Activate();
    window.SwitchPractice();
    window.Restore();
    window.Step();
    if (!PracticeFilling()) state.SkipWithError("no table to fill");
    Cost commits;
    int cell = 0;
    for (auto _ : state) {
        const ui::GridCell at{2 + cell % (kSize - 1), 1 + (cell / (kSize - 1)) % kSize};
        ++cell;
        const bazis::Rational exact = *Practice.Result().Exact(at.col, at.row);
        for (const std::string& text : {bazis::FractionText(exact), bazis::NearestSingleText(exact)}) {
            commits.Measure([&] { window.Commit(at, text); });
        }
    }
    state.counters["commit_ms_median"] = Median(commits.wall);
    std::sort(commits.wall.begin(), commits.wall.end());
    state.counters["commit_ms_p95"] = commits.wall[commits.wall.size() * 95 / 100];
    state.counters["commit_cpu_ms_median"] = Median(commits.cpu);
    window.Undo();
    window.SwitchPractice();
}
BENCHMARK(PracticeCommit)->Iterations(200)->Unit(benchmark::kMillisecond);

// A notch of the wheel on the window's scroll bar with 200 history grids,
// down and up in turn, each repainted: medians.
void WheelNotch(benchmark::State& state) {
    constexpr int kNotches = 80;
    Window window(Application());
    window.AddGrids(200);
    window.Activate();
    for (auto _ : state) {
        Cost notches;
        for (int notch = 0; notch < kNotches; ++notch) notches.Measure([&] { window.WheelNotch(notch % 2 == 0); });
        state.counters["notch_ms_200"] = Median(notches.wall);
        state.counters["notch_cpu_ms_200"] = Median(notches.cpu);
    }
}
BENCHMARK(WheelNotch)->Iterations(1)->Unit(benchmark::kMillisecond);

// What callgrind counts (bench/window/step_instructions.sh collects these two
// functions only): the step of InterleavedStep with 1 and with 1000 history
// grids, and a notch of WheelNotch, each once warmed up.
constexpr int kCollected = 20;

[[gnu::noinline]] void CollectedStep(Window& window) { window.Step(); }

[[gnu::noinline]] void CollectedNotch(Window& window, bool down) { window.WheelNotch(down); }

void CollectedSteps(benchmark::State& state) {
    Window window(Application());
    window.AddGrids(static_cast<int>(state.range(0)));
    window.Activate();
    window.StepFromStart();
    window.DropNewestGrid();
    for (auto _ : state) {
        window.Restore();
        window.Settle();
        CollectedStep(window);
        window.DropNewestGrid();
    }
    std::printf("collected steps: %d\n", kCollected);
}
BENCHMARK(CollectedSteps)->Arg(1)->Arg(1000)->Iterations(kCollected)->Unit(benchmark::kMillisecond);

void CollectedNotches(benchmark::State& state) {
    Window window(Application());
    window.AddGrids(200);
    window.Activate();
    window.WheelNotch(true);
    window.WheelNotch(false);
    bool down = true;
    for (auto _ : state) {
        CollectedNotch(window, down);
        down = !down;
    }
    std::printf("collected notches: %d\n", kCollected);
}
BENCHMARK(CollectedNotches)->Iterations(kCollected)->Unit(benchmark::kMillisecond);

// The same step on one window of a work of 200 steps on 15 × 15 tables,
// round after round with its recovery copy kept and without (its notes of
// changes held back), the two in turns first: kept, the step only starts the
// copy's delay. Each round ends with the copy written, outside the steps.
// Then, after a step each, the copy's time on the window's thread (the
// snapshot of the work, which shares the steps of the snapshot before) and,
// waiting for the writer, on the writer's (the work's text and the atomic
// write). Medians and the longest. Apart, for the work as it was just
// shown: its steps copied ahead a batch at a time (as the idle window does),
// the snapshot after that, and a snapshot that copies every step.
void InterleavedRecoveryStep(benchmark::State& state) {
    constexpr int kRounds = 40;
    QTemporaryDir folder;
    Window window(Application(), bazis::TwoDigitTable(true));
    window.Show(bazis::TwoHundredSteps());
    NoteChangesOfMainTable(window.Form());
    auto* keeper = new RecoveryKeeper(window.Form(), OwnedCopy(folder.path()));
    // A step, its grid dropped again, with the copy's notes held back or not.
    const auto step = [&window](Cost* cost, bool keeping) {
        {
            const QSignalBlocker quiet(TheWorkChanges());
            window.Activate();
            window.Restore();
            window.Settle();
        }
        {
            const QSignalBlocker held(keeping ? nullptr : &TheWorkChanges());
            if (cost) {
                cost->Measure([&] { window.Step(); });
            } else {
                window.Step();
            }
        }
    };
    const auto dropStep = [&window] {
        const QSignalBlocker quiet(TheWorkChanges());
        window.DropNewestGrid();
    };
    SnapshotTaker taker;
    Cost ahead(CLOCK_THREAD_CPUTIME_ID), afterAhead(CLOCK_THREAD_CPUTIME_ID), everyStep(CLOCK_THREAD_CPUTIME_ID);
    for (bool more = true; more;) ahead.Measure([&] { more = taker.CopyAhead(RecoveryKeeper::kStepsAhead); });
    afterAhead.Measure([&] { benchmark::DoNotOptimize(taker.Take(window.Form(), {})); });
    everyStep.Measure([&] { benchmark::DoNotOptimize(SnapshotTaker().Take(window.Form(), {})); });
    for (auto _ : state) {
        Cost kept, without, windowThread(CLOCK_THREAD_CPUTIME_ID), writer;
        for (int round = 0; round < kRounds; ++round) {
            for (const bool keeping : {round % 2 == 0, round % 2 != 0}) {
                step(keeping ? &kept : &without, keeping);
                dropStep();
            }
            keeper->WriteNow();
            keeper->WaitForWriter();
        }
        for (int round = 0; round < kRounds; ++round) {
            step(nullptr, true);
            windowThread.Measure([&] { keeper->WriteNow(); });
            writer.Measure([&] { keeper->WaitForWriter(); });
            dropStep();
        }
        if (window.Grids() != bazis::kTwoHundredSteps) state.SkipWithError("the history did not stay at 200 steps");
        state.counters["kept_step_ms"] = Median(kept.wall);
        state.counters["step_ms"] = Median(without.wall);
        state.counters["kept_cpu_ratio"] = Median(kept.cpu) / Median(without.cpu);
        state.counters["copy_window_thread_ms"] = Median(windowThread.wall);
        state.counters["copy_window_thread_cpu_ms"] = Median(windowThread.cpu);
        state.counters["copy_window_thread_max_ms"] =
            *std::max_element(windowThread.wall.begin(), windowThread.wall.end());
        state.counters["ahead_batch_ms"] = Median(ahead.wall);
        state.counters["ahead_batch_max_ms"] = *std::max_element(ahead.wall.begin(), ahead.wall.end());
        state.counters["ahead_batch_cpu_ms"] = Median(ahead.cpu);
        state.counters["snapshot_after_ahead_ms"] = afterAhead.wall.front();
        state.counters["snapshot_of_every_step_ms"] = everyStep.wall.front();
        state.counters["snapshot_of_every_step_cpu_ms"] = everyStep.cpu.front();
        state.counters["copy_writer_ms"] = Median(writer.wall);
        std::printf("recovery-on/off step ratio: %.3f\n", Median(kept.wall) / Median(without.wall));
    }
    delete keeper;
}
BENCHMARK(InterleavedRecoveryStep)->Iterations(1)->Unit(benchmark::kMillisecond);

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
