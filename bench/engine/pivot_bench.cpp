#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "engine/number_text.h"
#include "engine/pivot.h"
#include "engine/tableau.h"
#include "typical_cells.h"

namespace bazis {
namespace {

// A full 15 × 15 table holding the typical texts, each cell nonzero on the
// diagonal so that every diagonal cell can be the pivot.
Tableau FullTable() {
    SetDecimalSeparator('.');
    Tableau table;
    ChangeRowCount(table, 15);
    ChangeColCount(table, 15);
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 15; ++c) {
            table.SetCell(c, r, r == c ? "3" : kTypicalTexts[(r * 7 + c * 3) % kTypicalTexts.size()]);
        }
    }
    return table;
}

// One whole step (read, eliminate, write) on a fresh copy of the table.
void BM_TransformTable15x15(benchmark::State& state) {
    const Tableau start = FullTable();
    Tableau table;
    PivotRow = 7;
    PivotCol = 7;
    for (auto _ : state) {
        state.PauseTiming();
        table.CopyFrom(start);
        state.ResumeTiming();
        TransformTable(table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_TransformTable15x15);

// What the C library's conversions alone cost on the same 225 cells: every
// text read by strtold and written back by snprintf.
void BM_LibCConversions15x15(benchmark::State& state) {
    const Tableau start = FullTable();
    char text[64];
    for (auto _ : state) {
        for (int r = 1; r <= 15; ++r) {
            for (int c = 1; c <= 15; ++c) {
                const auto single = static_cast<float>(std::strtold(start.Cell(c, r).c_str(), nullptr));
                std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(single));
                benchmark::DoNotOptimize(text);
            }
        }
    }
}
BENCHMARK(BM_LibCConversions15x15);

}  // namespace
}  // namespace bazis
