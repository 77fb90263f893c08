// One whole pivot step of the main window on a 15 × 15 table, from the click
// on the pivot cell to the repainted window, history grid included, with 1,
// 200 and 1000 history grids already on the window, interleaved; Ctrl+Z with
// 1000; the same step of two-digit integers with exact values and without,
// and in the exact view, interleaved; and the memory the history takes over
// 256 steps, of typical texts and of two-digit integers; the step on a work of
// 200 steps with its recovery copy kept and without, interleaved, and the
// copy's cost on the window's thread and on the writer's. Run the memory cases
// first in a fresh process (as the default order does): later windows reuse
// the pages of earlier ones, which blurs the resident figures (the heap
// figures are not blurred).
#include <QApplication>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/engine/two_digit_table.h"
#include "bench/engine/typical_cells.h"
#include "bench/window/two_hundred_steps.h"
#include "engine/number_text.h"
#include "engine/tableau.h"
#include "platform/app/application.h"
#include "window/files/window_work.h"
#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"
#include "window/recovery/recovery_keeper.h"
#include "window/recovery/work_snapshot.h"
#include "window/work_changes.h"

namespace {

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

// Heap in use, which freed and reused pages do not blur.
double HeapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall-clock and processor time of an action; on a shared machine the
// processor time is the steadier of the two.
// The processor time is the process's, or the calling thread's alone.
struct Cost {
    explicit Cost(clockid_t cpuClock = CLOCK_PROCESS_CPUTIME_ID) : clock(cpuClock) {}
    std::vector<double> wall, cpu;
    clockid_t clock;
    void Measure(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuMilliseconds(clock);
        action();
        cpu.push_back(CpuMilliseconds(clock) - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
