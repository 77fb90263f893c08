#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/exercise.h"

namespace bazis {
namespace {

// One exercise of the size and rank, each iteration a new number.
void BM_Exercise(benchmark::State& state) {
    ExerciseSettings settings{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), false, true, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateExercise(settings));
        settings.number = settings.number % kExerciseMaxNumber + 1;
    }
}
// 15 × 15 of full rank, of half rank and of rank 2, each with the default
// largest entry and with the smallest that works for it, where drafts fail
// most often.
BENCHMARK(BM_Exercise)
    ->Args({15, 15, 15, 9})
    ->Args({15, 15, 15, 2})
    ->Args({15, 15, 7, 9})
    ->Args({15, 15, 7, 2})
    ->Args({15, 15, 2, 3})
    ->Args({3, 4, 2, 9})
    ->Unit(benchmark::kMicrosecond);

// The processor time of this thread: the machine's load, which stretches
// the wall clock of a single exercise many times over, does not move it.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every size from 1 × 1 to 15 × 15, every rank and kind, with the default
// largest entry and with the smallest that works, 20 numbers each: the
// slowest exercise of them all in processor time ("slowest_ms", which must
// stay under 20 ms) beside the mean.
void BM_EverySizeSlowest(benchmark::State& state) {
    for (auto _ : state) {
        double slowest = 0;
        double total = 0;
        int count = 0;
        for (const bool linearSystem : {false, true}) {
            for (const bool solvable : {true, false}) {
                if (!linearSystem && !solvable) continue;
                for (int rows = 1; rows <= kExerciseMaxCount; ++rows) {
                    for (int columns = 1; columns <= kExerciseMaxCount; ++columns) {
                        const int maxRank = ExerciseMaxRank(rows, columns, linearSystem, solvable);
                        for (int rank = 0; rank <= maxRank; ++rank) {
                            ExerciseSettings s{rows, columns, rank, 9, linearSystem, solvable, 1};
                            for (const int largest : {SmallestLargestEntry(s), kExerciseDefaultEntry}) {
                                s.largestEntry = largest;
                                for (int number = 1; number <= 20; ++number) {
                                    s.number = number;
                                    const double start = ThreadMilliseconds();
                                    benchmark::DoNotOptimize(GenerateExercise(s));
                                    const double ms = ThreadMilliseconds() - start;
                                    slowest = std::max(slowest, ms);
                                    total += ms;
                                    ++count;
                                }
                            }
                        }
                    }
                }
            }
        }
        state.counters["slowest_ms"] = slowest;
        state.counters["mean_ms"] = total / count;
        state.counters["exercises"] = count;
    }
}
BENCHMARK(BM_EverySizeSlowest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bazis
