// One whole pivot step of the main window on a 15 × 15 table, from the click
// on the pivot cell to the repainted window, history grid included, with 1 and
// with 200 history grids already on the window; and the memory the history
// takes over 256 steps. Run the memory case first in a fresh process (as the
// default order does): later windows reuse the pages of earlier ones.
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bench/engine/typical_cells.h"
#include "engine/number_text.h"
#include "engine/tableau.h"
#include "platform/application.h"
#include "window/form1.h"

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

// The main window as the program shows it, in pivot mode.
class Window {
public:
    Window() {
        QCoreApplication::instance()->installEventFilter(&paints_);
        application_.Initialize();
        application_.CreateForm(Form1);
        Form1->show();
        if (!QTest::qWaitForWindowExposed(Form1)) std::abort();
        QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
    }
    ~Window() { Form1 = nullptr; }

    // Back to the starting table, so that every step is the same one.
    void Restore() { Form1->StringGrid1->EditTable([this](bazis::Tableau& table) { table.CopyFrom(start_); }); }

    // The click, the step, and the event loop until the window is laid out
    // and repainted: up to a pass of the loop that paints nothing.
    void Step() {
        ui::TStringGrid* grid = Form1->StringGrid1;
        const QPoint pivot = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pivot);
        do {
            paints_.count = 0;
            QCoreApplication::processEvents();
        } while (paints_.count > 0);
    }

    void StepFromStart() {
        Restore();
        Step();
    }

    // Keeps the number of grids the same from one measured step to the next.
    void DropNewestGrid() {
        delete Form1->ClientArea()->findChildren<ui::TStringGrid*>(Qt::FindDirectChildrenOnly).back();
        QCoreApplication::processEvents();
    }

private:
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            return false;
        }
        int count = 0;
    };

    PaintCounter paints_;
    const bazis::Tableau start_ = StartTable();
    ui::TApplication application_;
};

void HistoryMemory(benchmark::State& state) {
    constexpr int kSteps = 256;
    for (auto _ : state) {
        Window window;
        window.StepFromStart();
        const double heapBefore = HeapKiB();
        const long residentBefore = ResidentKiB();
        for (int step = 1; step < kSteps; ++step) window.StepFromStart();
        state.counters["heap_KiB_per_grid"] = (HeapKiB() - heapBefore) / (kSteps - 1);
        state.counters["RSS_KiB_per_grid"] = static_cast<double>(ResidentKiB() - residentBefore) / (kSteps - 1);
        state.counters["peak_RSS_MiB"] = static_cast<double>(PeakKiB()) / 1024;
    }
}
BENCHMARK(HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void WholeStep(benchmark::State& state) {
    Window window;
    for (int grid = 0; grid < state.range(0); ++grid) window.StepFromStart();
    for (auto _ : state) {
        state.PauseTiming();
        window.Restore();
        state.ResumeTiming();
        window.Step();
        state.PauseTiming();
        window.DropNewestGrid();
        state.ResumeTiming();
    }
}
BENCHMARK(WholeStep)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    bazis::SetDecimalSeparator('.');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
