// Work files of 200 steps on 15 × 15 tables of two-digit integers, with the
// exact values the steps leave: Ctrl+S from the command to the file on disk
// (and its parts: taking the work from the window, its text, the atomic
// write); opening it from the command line into a new window, until the
// window is shown, laid out and painted with its history in place; and the
// check of changed work that closing a saved window makes. Then long
// histories of 2 × 2 steps: 1,000 and 4,000 steps opened in turn, printing
// the ratio of their times, and the memory of a window that opened the most
// steps a work may have, 15 × 15.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/window/measures.h"
#include "engine/number_text.h"
#include "engine/pivot.h"
#include "files/save_file.h"
#include "files/work_file.h"
#include "platform/app/application.h"
#include "window/files/command_line.h"
#include "window/files/save_work.h"
#include "window/files/unsaved_changes.h"
#include "window/files/window_work.h"
#include "window/files/work_file_tie.h"
#include "window/form1.h"
#include "window/history/step_history.h"

namespace {

constexpr int kSize = 15;
constexpr int kSteps = 200;

// A new exercise of two-digit integers, with the labels the spin edits write.
void NewExercise(bazis::Tableau& table, int size, int exercise) {
    bazis::ChangeRowCount(table, size);
    bazis::ChangeColCount(table, size);
    for (int r = 1; r <= size; ++r)
        for (int c = 1; c <= size; ++c)
            table.SetCell(c, r, std::to_string(10 + (7 * c + 3 * r * r + c * r + 11 * exercise) % 90));
}

// Exercises of size × size as a student works through them, one after
// another: in each the first cell, in a turning order of columns, that is
// accepted as a pivot, until every row has entered the basis; then the next
// exercise is typed in. Every cell of a step's table has an exact fraction of
// its own.
bazis::Work ExerciseSteps(int size, int steps) {
    bazis::Tableau table;
    int exercise = 0;
    NewExercise(table, size, exercise);
    bazis::Work work;
    bool follows = false;
    while (static_cast<int>(work.steps.size()) < steps) {
        bool stepped = false;
        for (int r = 1; r <= size && !stepped; ++r) {
            for (int k = 0; k < size && !stepped; ++k) {
                const int c = 1 + (k + 7 * static_cast<int>(work.steps.size())) % size;
                if (bazis::CheckPivotCandidate(table, c, r)) continue;
                work.steps.push_back({table, c, r, follows, true});
                bazis::TransformTable(table);
                bazis::RelabelPivotRow(table, c, r);
                stepped = follows = true;
            }
        }
        if (!stepped) {
            NewExercise(table, size, ++exercise);
            follows = false;
        }
    }
    work.table = table;
    work.newestResult = table;
    work.pivotMode = true;
    return work;
}

// Up to a pass of the event loop that paints nothing.
class Settler : QObject {
public:
    Settler() { QCoreApplication::instance()->installEventFilter(this); }
    void Settle() {
        do {
            paints_ = 0;
            QCoreApplication::processEvents();
        } while (paints_ > 0);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }
    int paints_ = 0;
};

// The run's folder, the saved work in it, and one shown window at a time.
struct Run {
    QTemporaryDir folder;
    QString path = folder.filePath("gyakorlat.bazis");
    Settler settler;
    std::unique_ptr<ui::TApplication> application;

    // A new main window, shown, with the files opened as the command line
    // does.
    void StartWindowWith(const QStringList& files) {
        application.reset();
        application = std::make_unique<ui::TApplication>();
        application->CreateForm(Form1);
        OpenFileOfCommandLine(*Form1, files);
        Form1->show();
        if (!QTest::qWaitForWindowExposed(Form1)) std::abort();
        settler.Settle();
    }
};

Run* run = nullptr;

void SaveWithCtrlS(benchmark::State& state) {
    for (auto _ : state) {
        if (!SaveWork(*Form1)) state.SkipWithError("no save");
    }
    state.counters["file_MiB"] = static_cast<double>(QFile(run->path).size()) / (1024 * 1024);
}
BENCHMARK(SaveWithCtrlS)->Unit(benchmark::kMillisecond);

void TakeWorkFromWindow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WorkOfWindow(*Form1));
}
BENCHMARK(TakeWorkFromWindow)->Unit(benchmark::kMillisecond);

void WriteWorkText(benchmark::State& state) {
    const bazis::Work work = WorkOfWindow(*Form1);
    for (auto _ : state) benchmark::DoNotOptimize(bazis::WorkFileText(work));
}
BENCHMARK(WriteWorkText)->Unit(benchmark::kMillisecond);

void WriteFileAtomically(benchmark::State& state) {
    const QByteArray text = bazis::WorkFileText(WorkOfWindow(*Form1));
    for (auto _ : state) bazis::SaveWorkFile(run->folder.filePath("kiírás.bazis"), text);
}
BENCHMARK(WriteFileAtomically)->Unit(benchmark::kMillisecond);

void CheckForChangesAtClose(benchmark::State& state) {
    for (auto _ : state) {
        if (!MayLeaveWork(*Form1)) state.SkipWithError("the unchanged work asked");
    }
}
BENCHMARK(CheckForChangesAtClose)->Unit(benchmark::kMillisecond);

void ReadWorkFile(benchmark::State& state) {
    QFile file(run->path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray bytes = file.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(bazis::ReadWorkFile(bytes));
}
BENCHMARK(ReadWorkFile)->Unit(benchmark::kMillisecond);

void OpenInNewWindow(benchmark::State& state) {
    for (auto _ : state) {
        run->StartWindowWith({run->path});
        if (Steps.Count() != kSteps) state.SkipWithError("the history is not in place");
    }
}
BENCHMARK(OpenInNewWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening the file again over its own work, whose 200 grids go first.
void OpenOverItsOwnWork(benchmark::State& state) {
    run->StartWindowWith({run->path});
    for (auto _ : state) {
        OpenFileOfCommandLine(*Form1, {run->path});
        run->settler.Settle();
        if (Steps.Count() != kSteps) state.SkipWithError("the history is not in place");
    }
}
BENCHMARK(OpenOverItsOwnWork)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same window without a file, for what opening adds.
void StartWindowAlone(benchmark::State& state) {
    for (auto _ : state) run->StartWindowWith({});
}
BENCHMARK(StartWindowAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

// The work of steps 2 × 2 steps saved in the run's folder, once.
QString LongHistory(int steps) {
    const QString path = run->folder.filePath(QStringLiteral("lepesek_%1.bazis").arg(steps));
    if (!QFile::exists(path)) bazis::SaveWorkFile(path, bazis::WorkFileText(ExerciseSteps(2, steps)));
    return path;
}

// 1,000 and 4,000 steps of 2 × 2 opened round after round, so that load on a
// shared machine falls on both alike: prepare makes the window to open them
// in, open opens the file and waits until the window is painted. Medians of
// the wall-clock and processor times; opening costs the same per step
// whatever came before when their ratios are near 4.
void InterleavedLongHistories(benchmark::State& state, const std::function<void()>& prepare,
                              const std::function<void(const QString&)>& open, const char* what) {
    constexpr int kRounds = 3;
    constexpr int kCounts[] = {1000, 4000};
    const QString paths[] = {LongHistory(kCounts[0]), LongHistory(kCounts[1])};
    for (auto _ : state) {
        bench::Cost opens[2];
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < 2; ++i) {
                prepare();
                opens[i].Measure([&] { open(paths[i]); });
                if (Steps.Count() != kCounts[i]) state.SkipWithError("the history is not in place");
            }
        }
        const double ratio = bench::Median(opens[1].wall) / bench::Median(opens[0].wall);
        state.counters["open_ms_1000"] = bench::Median(opens[0].wall);
        state.counters["open_ms_4000"] = bench::Median(opens[1].wall);
        state.counters["open_cpu_ms_1000"] = bench::Median(opens[0].cpu);
        state.counters["open_cpu_ms_4000"] = bench::Median(opens[1].cpu);
        state.counters["ratio_4000_1000"] = ratio;
        state.counters["cpu_ratio_4000_1000"] = bench::Median(opens[1].cpu) / bench::Median(opens[0].cpu);
        std::printf("%s 4000/1000 steps ratio: %.3f\n", what, ratio);
    }
}

// From the command line into a new window, until it is shown and painted;
// the old window goes before the time is taken.
void OpenLongHistories(benchmark::State& state) {
    InterleavedLongHistories(
        state, [] { run->application.reset(); }, [](const QString& path) { run->StartWindowWith({path}); },
        "open");
}
BENCHMARK(OpenLongHistories)->Iterations(1)->Unit(benchmark::kMillisecond);

// Into a window already shown, as Ctrl+O or a drop opens them.
void OpenLongHistoriesInShownWindow(benchmark::State& state) {
    InterleavedLongHistories(
        state, [] { run->StartWindowWith({}); },
        [](const QString& path) {
            OpenFileOfCommandLine(*Form1, {path});
            run->settler.Settle();
        },
        "open in a shown window");
}
BENCHMARK(OpenLongHistoriesInShownWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The memory of a window that opened the most steps a work keeps, of 15 × 15
// tables of two-digit integers with their exact fractions: the heap and the
// resident memory it holds then beside a window without a file, and the most
// the process held while opening, the file's reading included. Run it alone
// in a fresh process (--benchmark_filter=MostStepsMemory) for the peak.
void MostStepsMemory(benchmark::State& state) {
    const QString path = run->folder.filePath(QStringLiteral("legtobb.bazis"));
    bazis::SaveWorkFile(path, bazis::WorkFileText(ExerciseSteps(kSize, bazis::kMaxSteps)));
    for (auto _ : state) {
        run->StartWindowWith({});
        const double heapBefore = bench::HeapKiB();
        const long residentBefore = bench::ResidentKiB();
        OpenFileOfCommandLine(*Form1, {path});
        run->settler.Settle();
        if (Steps.Count() != bazis::kMaxSteps) state.SkipWithError("the history is not in place");
        state.counters["file_MiB"] = static_cast<double>(QFile(path).size()) / (1024 * 1024);
        state.counters["heap_MiB"] = (bench::HeapKiB() - heapBefore) / 1024;
        state.counters["RSS_MiB"] = static_cast<double>(bench::ResidentKiB() - residentBefore) / 1024;
        state.counters["peak_RSS_MiB"] = static_cast<double>(bench::PeakKiB()) / 1024;
    }
}
BENCHMARK(MostStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    bazis::SetDecimalSeparator('.');
    Run shared;
    run = &shared;
    // The work is made once in a window, saved there, and opened from there on.
    shared.StartWindowWith({});
    ShowWork(*Form1, ExerciseSteps(kSize, kSteps));
    WorkFile.Tie(shared.path, {});
    if (!SaveWork(*Form1)) return 1;
    shared.StartWindowWith({shared.path});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.application.reset();
}
