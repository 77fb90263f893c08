// Checking the answers a student commits to a 15 × 15 table being filled:
// the exact values a step leaves on two-digit integers, each given as its
// fraction and as the program's decimal text, which only the rounding rule
// can judge.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/exact_text.h"
#include "engine/number_text.h"
#include "engine/pivot.h"
#include "engine/practice_answer.h"
#include "two_digit_table.h"

namespace bazis {
namespace {

// Every data cell's exact value after the step at (a, e1) and two more, with
// the answer given for it.
std::vector<std::pair<std::string, Rational>> Answers(bool asFraction) {
    SetDecimalSeparator(',');
    Tableau table = TwoDigitTable(true);
    for (int k = 0; k < 3; ++k) {
        PivotRow = static_cast<std::uint8_t>(k);
        PivotCol = static_cast<std::uint8_t>(k);
        TransformTable(table);
    }
    std::vector<std::pair<std::string, Rational>> answers;
    for (int r = 1; r < table.RowCount(); ++r) {
        for (int c = 1; c < table.ColCount(); ++c) {
            const Rational exact = *table.Exact(c, r);
            answers.emplace_back(asFraction ? FractionText(exact) : NearestSingleText(exact), exact);
        }
    }
    return answers;
}

// One check per iteration, the cells in turn.
void BM_CheckAnswer15x15(benchmark::State& state, bool asFraction) {
    const auto answers = Answers(asFraction);
    std::size_t cell = 0;
    for (auto _ : state) {
        const auto& [text, exact] = answers[cell];
        benchmark::DoNotOptimize(IsRightAnswer(text, exact));
        cell = (cell + 1) % answers.size();
    }
}
BENCHMARK_CAPTURE(BM_CheckAnswer15x15, fraction, true);
BENCHMARK_CAPTURE(BM_CheckAnswer15x15, program_text, false);

}  // namespace
}  // namespace bazis
