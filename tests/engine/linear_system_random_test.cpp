// Random integer systems taken through random valid pivot sequences, as a
// student takes them: every solution read off the last table satisfies the
// original equations exactly, and there is none exactly when rank A < rank
// [A | b]. Seeded, so every run sees the same systems.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/analysis.h"
#include "engine/linear_system.h"
#include "engine/number_text.h"
#include "engine/pivot.h"
#include "make_tableau.h"

namespace bazis {
namespace {

constexpr unsigned kSeed = 20240531;
constexpr int kSystems = 1500;

class RandomSystems : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Small integers, many zeros, and rows that are combinations of earlier
    // ones, with a right-hand side that fits the combination or not, so that
    // dependent, inconsistent and free systems all come up.
    Tableau RandomSystem() {
        const int rows = Chance(0.1) ? Uniform(10, 15) : Uniform(1, 6);
        const int unknowns = Chance(0.1) ? Uniform(10, 14) : Uniform(1, 6);
        std::vector<std::vector<long>> values(rows, std::vector<long>(unknowns + 1));
        for (int r = 0; r < rows; ++r) {
            if (r >= 1 && Chance(0.35)) {
                const int first = Uniform(0, r - 1);
                const int second = Uniform(0, r - 1);
                const long x = Uniform(-2, 2);
                const long y = Uniform(-2, 2);
                for (int c = 0; c <= unknowns; ++c) values[r][c] = x * values[first][c] + y * values[second][c];
                if (Chance(0.4)) values[r][unknowns] += Uniform(1, 3);
                continue;
            }
            for (long& value : values[r]) value = Chance(0.3) ? 0 : Uniform(-5, 5);
        }
        Rows data;
        for (const auto& row : values) {
            data.emplace_back();
            for (const long value : row) data.back().push_back(std::to_string(value));
        }
        return DataTable(data);
    }

    // Every cell the pivot check accepts, the column of b included.
    static std::vector<std::pair<int, int>> Candidates(const Tableau& table, bool withB) {
        std::vector<std::pair<int, int>> cells;
        const int lastCol = withB ? table.ColCount() - 1 : table.ColCount() - 2;
        for (int row = 1; row < table.RowCount(); ++row)
            for (int col = 1; col <= lastCol; ++col)
                if (!CheckPivotCandidate(table, col, row)) cells.emplace_back(col, row);
        return cells;
    }

    // Steps until no pivot is left in A, or at random earlier, or once into
    // the column of b now and then.
    void RandomSteps(Tableau& table) {
        for (;;) {
            if (Chance(0.08)) return;
            const std::vector<std::pair<int, int>> cells = Candidates(table, Chance(0.03));
            if (cells.empty()) return;
            const auto [col, row] = cells[static_cast<std::size_t>(Uniform(0, static_cast<int>(cells.size()) - 1))];
            ASSERT_EQ(CheckPivotCandidate(table, col, row), std::nullopt);
            TransformTable(table);
            RelabelPivotRow(table, col, row);
            if (col == table.ColCount() - 1) return;
        }
    }

    Rational RandomValue() { return Rational(Uniform(-9, 9)) / Rational(Uniform(1, 4)); }

    // Substitutes the solutions, with the free unknowns at random values, into
    // every equation of the original table.
    void ExpectSolutionsSatisfy(const Tableau& original, const Solutions& solutions) {
        const int b = original.ColCount() - 1;
        for (int trial = 0; trial < 3; ++trial) {
            std::vector<Rational> freeValues(static_cast<std::size_t>(b));
            for (const int col : solutions.freeCols) freeValues[col] = RandomValue();
            std::vector<Rational> x(static_cast<std::size_t>(b));
            for (const UnknownValue& value : solutions.values) {
                x[value.col] = value.constant;
                for (const SystemTerm& term : value.terms) x[value.col] = x[value.col] + term.coefficient * freeValues[term.col];
            }
            for (const int col : solutions.freeCols) EXPECT_EQ(x[col], freeValues[col]) << "column " << col;
            for (int row = 1; row < original.RowCount(); ++row) {
                Rational sum;
                for (int col = 1; col < b; ++col) sum = sum + *original.Exact(col, row) * x[col];
                EXPECT_EQ(sum, *original.Exact(b, row)) << "row " << row;
            }
        }
    }

    std::mt19937 random_{kSeed};
};

// The ranks of A and of [A | b] by Gaussian elimination of the exact values.
SystemRanks RanksByElimination(const Tableau& table) {
    const int b = table.ColCount() - 1;
    std::vector<std::vector<Rational>> rows;
    for (int row = 1; row < table.RowCount(); ++row) {
        rows.emplace_back();
        for (int col = 1; col <= b; ++col) rows.back().push_back(*table.Exact(col, row));
    }
    const auto rank = [&rows](int cols) {
        std::vector<std::vector<Rational>> m = rows;
        int found = 0;
        for (int col = 0; col < cols; ++col) {
            std::size_t pivot = static_cast<std::size_t>(found);
            while (pivot < m.size() && m[pivot][col].IsZero()) ++pivot;
            if (pivot == m.size()) continue;
            std::swap(m[pivot], m[found]);
            for (std::size_t r = static_cast<std::size_t>(found) + 1; r < m.size(); ++r) {
                const Rational factor = m[r][col] / m[found][col];
                for (int c = col; c < cols; ++c) m[r][c] = m[r][c] - factor * m[found][c];
            }
            ++found;
        }
        return found;
    };
    return {rank(b - 1), rank(b)};
}

std::string Dump(const Tableau& table) {
    std::string text;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col) text += table.Cell(col, row) + '\t';
        text += '\n';
    }
    return text;
}

TEST_F(RandomSystems, SolutionsSatisfyTheOriginalEquationsAndNoneExactlyWhenTheRanksDiffer) {
    int kinds[3] = {0, 0, 0};  // no solution, one, infinitely many
    for (int system = 0; system < kSystems; ++system) {
        const Tableau original = RandomSystem();
        Tableau table = original;
        ASSERT_NO_FATAL_FAILURE(RandomSteps(table));
        SCOPED_TRACE("system " + std::to_string(system) + "\n" + Dump(original) + "after its steps\n" + Dump(table));

        const SystemSolution solution = SolveSystem(table);
        const SystemRanks ranks = RanksByElimination(original);
        const int b = table.ColCount() - 1;
        const int unknowns = b - 1;

        if (AnalyseSystem(table).isWarning) {
            EXPECT_TRUE(std::holds_alternative<ResultVectorInBasis>(solution.outcome));
            EXPECT_EQ(solution.ranks, std::nullopt);
            continue;
        }
        if (const std::vector<std::pair<int, int>> left = Candidates(table, false); !left.empty()) {
            // The first row from the top with a pivot left, and its first.
            const auto* notFinished = std::get_if<StepsNotFinished>(&solution.outcome);
            ASSERT_NE(notFinished, nullptr);
            EXPECT_EQ(notFinished->col, left.front().first);
            EXPECT_EQ(notFinished->row, left.front().second);
            EXPECT_EQ(solution.ranks, std::nullopt);
            continue;
        }
        // Steps keep the ranks, which the answer reads off.
        EXPECT_EQ(solution.ranks, ranks);
        const bool consistent = ranks.a == ranks.augmented;
        if (const auto* none = std::get_if<NoSolution>(&solution.outcome)) {
            ++kinds[0];
            EXPECT_FALSE(consistent);
            EXPECT_GE(table.Cell(0, none->row).size(), 2u);
            for (int col = 1; col < b; ++col) EXPECT_TRUE(table.Exact(col, none->row)->IsZero());
            EXPECT_EQ(*table.Exact(b, none->row), none->value);
            EXPECT_FALSE(none->value.IsZero());
            continue;
        }
        const auto* solutions = std::get_if<Solutions>(&solution.outcome);
        ASSERT_NE(solutions, nullptr);
        EXPECT_TRUE(consistent);
        ++kinds[solutions->freeCols.empty() ? 1 : 2];
        EXPECT_EQ(static_cast<int>(solutions->freeCols.size()), unknowns - ranks.a);
        ASSERT_EQ(static_cast<int>(solutions->values.size()), unknowns);
        ExpectSolutionsSatisfy(original, *solutions);
    }
    // Each kind came up often enough to mean something.
    for (const int count : kinds) EXPECT_GT(count, kSystems / 20);
}

}  // namespace
}  // namespace bazis
