// The box text of the system read off a 15 × 15 table: of two-digit
// integers before any step (not finished at its first cell), of its first
// fourteen rows after fourteen steps (the one solution of fourteen unknowns,
// fractions of some thirty digits), and with
// four free unknowns whose coefficients, like b, are fractions of 500 digits
// over 500, as a table may keep.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/exact_text.h"
#include "engine/linear_system.h"
#include "engine/pivot.h"
#include "engine/system_text.h"
#include "two_digit_table.h"

namespace bazis {
namespace {

void Solve(benchmark::State& state, const Tableau& table) {
    std::size_t length = 0;
    for (auto _ : state) {
        SystemReport report = SystemReportOf(table);
        length = report.text.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["text_bytes"] = static_cast<double>(length);
}

void BM_SolveSystemBeforeAnyStep15x15(benchmark::State& state) { Solve(state, TwoDigitTable(true)); }
BENCHMARK(BM_SolveSystemBeforeAnyStep15x15)->Unit(benchmark::kMicrosecond);

void BM_SolveSystemAfterFourteenSteps14x15(benchmark::State& state) {
    Tableau table = TwoDigitTable(true);
    table.SetRowCount(15);
    for (int k = 0; k < 14; ++k) {
        PivotRow = static_cast<std::uint8_t>(k);
        PivotCol = static_cast<std::uint8_t>(k);
        TransformTable(table);
        RelabelPivotRow(table, k + 1, k + 1);
    }
    Solve(state, table);
}
BENCHMARK(BM_SolveSystemAfterFourteenSteps14x15)->Unit(benchmark::kMicrosecond);

void BM_SolveSystemOfLongFractions15x15(benchmark::State& state) {
    // Ten basic unknowns a … j, four free ones k … n, b in column o, and five
    // rows of 0 = 0.
    Tableau table = TwoDigitTable(true);
    std::mt19937 random(7);
    const auto digits = [&random] {
        std::string text = "1";
        for (int i = 0; i < 499; ++i) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int r = 1; r <= 15; ++r) {
        if (r <= 10) table.SetCell(0, r, ColumnLabel(r));
        for (int c = 1; c <= 15; ++c) {
            if (r > 10 || c <= 10) {
                table.SetCell(c, r, c == r && r <= 10 ? "1" : "0");
            } else {
                table.SetExact(c, r, ReadFraction(digits() + '/' + digits()));
            }
        }
    }
    Solve(state, table);
}
BENCHMARK(BM_SolveSystemOfLongFractions15x15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bazis
