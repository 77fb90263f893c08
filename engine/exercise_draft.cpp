#include "engine/exercise_draft.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace bazis {

namespace {

using Vector = std::array<std::int64_t, kExerciseMaxCount>;

// The integers x with |base + x · step| ≤ bound for every pair kept, each
// base within its bound: never empty, as 0 is one of them.
class Interval {
public:
    explicit Interval(std::int64_t limit) : low_(-limit), high_(limit) {}

    void Keep(std::int64_t base, std::int64_t step, std::int64_t bound) {
        if (step < 0) {
            base = -base;
            step = -step;
        }
        if (step == 0) return;
        low_ = std::max(low_, -FloorDiv(bound + base, step));
        high_ = std::min(high_, FloorDiv(bound - base, step));
    }

    std::int64_t Low() const { return low_; }
    std::int64_t High() const { return high_; }

    std::int64_t Draw(ExerciseRandom& random) const { return low_ + random.Between(0, Width()); }

    // One of the values but 0, evenly; 0 when it is the only one.
    std::int64_t DrawNonzero(ExerciseRandom& random) const {
        if (Width() == 0) return 0;
        const std::int64_t x = low_ + random.Between(0, Width() - 1);
        return x >= 0 ? x + 1 : x;
    }

private:
    // For b > 0.
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    int Width() const { return static_cast<int>(high_ - low_); }

    std::int64_t low_;
    std::int64_t high_;
};

int Zeros(const Vector& row, int columns) {
    return static_cast<int>(std::count(row.begin(), row.begin() + columns, 0));
}

void AddMultiple(Vector& row, std::int64_t factor, const Vector& other, int columns) {
    for (int c = 0; c < columns; ++c) row[c] += factor * other[c];
}

// The table is drawn as a product C · U. The rows of U are its generators:
// each has a 1 at its pivot column and 0 before it, the pivot columns rising
// from the first. Each generator has its basis row in the table, the first
// at the top, the others lower in order: s times the generator plus
// multiples of the generators before it (s small, the first's 1 or −1).
// Every other row is a combination of the generators whose basis rows are
// above it. A linear system without a solution has one generator more, the
// unit row of the right-hand side, which only rows other than basis rows
// use.
//
// The program's pivot path then takes the basis rows in order at their
// generators' pivot columns (the rows between them are left zero by the
// steps before), and what each step leaves is read from the factors:
// - a row not yet pivoted holds the sum of its terms from the generators
//   not yet pivoted: each row adds its terms from the last generator to the
//   first, each kept so that every such sum stays within the largest entry;
// - the pivoted rows hold the generators pivoted, reduced against each
//   other: each generator is drawn so that every reduced form stays within
//   twice the largest entry;
// and each pivot divides a row that is s times a generator of integers, so
// every table on the path holds integers within these bounds: by
// construction, with nothing to reject. The draws that can fail are those
// that keep the table from being trivial: a row must differ from those
// above it and leave the table at most a third of zeros.
class Draft {
public:
    Draft(const ExerciseSettings& settings, ExerciseRandom& random)
        : random_(random),
          rows_(settings.rows),
          columns_(settings.columns),
          rank_(settings.rank),
          bound_(settings.largestEntry),
          inconsistent_(settings.linearSystem && !settings.solvable),
          pivotColumns_(settings.linearSystem ? settings.columns - 1 : settings.columns),
          zeroBudget_(settings.rows * settings.columns / 3) {}

    std::optional<ExerciseRows> Make() {
        PlaceBasis();
        DrawGenerators();
        DrawScales();
        ChooseContradictingRow();
        for (int q = 0; q < rows_; ++q) {
            if (!DrawRowInTries(q)) return std::nullopt;
        }
        ExerciseRows rows;
        for (const Vector& row : table_) rows.emplace_back(row.begin(), row.begin() + columns_);
        return rows;
    }

private:
    // A row that found no fitting last coefficient is drawn again from its
    // first; after this many tries, the whole table.
    static constexpr int kRowTries = 20;

    void PlaceBasis() {
        basisRow_.clear();
        pivotCol_.clear();
        if (rank_ == 0) return;
        // The rows above the second basis row are multiples of the first,
        // of which 2 × the largest entry − 1 differ from it.
        do {
            basisRow_ = Places(rows_);
        } while (rank_ > 1 && basisRow_[1] > 2 * bound_);
        pivotCol_ = Places(pivotColumns_);
        generatorOfRow_.assign(static_cast<std::size_t>(rows_), -1);
        for (int k = 0; k < rank_; ++k) generatorOfRow_[basisRow_[k]] = k;
    }

    // Ascending places for the generators among count, the first at 0. A
    // row above the second basis row is a multiple of the first, and so is
    // a column before the second pivot column: plain to see, so the second
    // follows the first more often than not.
    std::vector<int> Places(int count) {
        std::vector<int> places{0};
        const bool second = rank_ > 1 && random_.Below(4) != 0;
        if (second) places.push_back(1);
        const int first = static_cast<int>(places.size());
        for (int place : random_.Choose(rank_ - first, count - first)) places.push_back(place + first);
        return places;
    }

    std::int64_t EntryLimit() const { return std::max(1, bound_ / 3); }

    // The first generator is the first row, with no zero in it, and each row
    // above the second basis row needs a multiple of it of its own: 1, −1,
    // 2, −2, … within the largest entry.
    std::int64_t FirstGeneratorLimit() const {
        const int alone = (rank_ > 1 ? basisRow_[1] : rows_) - 1;
        const int multiples = (alone + 2) / 2;
        return std::max(1, std::min(std::max(1, bound_ / 2), bound_ / multiples));
    }

    void DrawGenerators() {
        generators_.assign(static_cast<std::size_t>(rank_), Vector{});
        std::vector<Vector> reduced;
        const std::int64_t reducedBound = 2 * static_cast<std::int64_t>(bound_);
        for (int k = 0; k < rank_; ++k) {
            Vector& generator = generators_[k];
            const int pivot = pivotCol_[k];
            generator[pivot] = 1;
            const Interval limit(k == 0 ? FirstGeneratorLimit() : EntryLimit());
            for (int c = pivot + 1; c < columns_; ++c) {
                Interval allowed = limit;
                for (const Vector& g : reduced) allowed.Keep(g[c], -g[pivot], reducedBound);
                generator[c] = k == 0 ? allowed.DrawNonzero(random_) : allowed.Draw(random_);
            }
            for (Vector& g : reduced) AddMultiple(g, -g[pivot], generator, columns_);
            reduced.push_back(generator);
        }
    }

    void DrawScales() {
        scale_.assign(static_cast<std::size_t>(rank_), 1);
        for (int k = 0; k < rank_; ++k) {
            std::int64_t largest = 1;
            for (int c = 0; c < columns_; ++c) largest = std::max(largest, std::abs(generators_[k][c]));
            scale_[k] = Interval(k == 0 ? 1 : std::min<std::int64_t>(3, bound_ / largest)).DrawNonzero(random_);
        }
    }

    // The row whose right-hand side no combination of the columns before it
    // gives, in a linear system without a solution.
    void ChooseContradictingRow() {
        contradictingRow_ = -1;
        if (!inconsistent_) return;
        std::vector<int> others;
        for (int q = 0; q < rows_; ++q)
            if (rank_ == 0 || generatorOfRow_[q] < 0) others.push_back(q);
        contradictingRow_ = others[random_.Below(others.size())];
    }

    // Coefficients that are not 0 make rows that mix the generators, which is
    // what is wanted; the later tries allow 0 too, which rows of a few
    // generators may need to differ from the others.
    bool DrawRowInTries(int q) {
        for (int tries = 0; tries < kRowTries; ++tries) {
            if (DrawRow(q, tries >= kRowTries / 2)) return true;
        }
        return false;
    }

    bool DrawRow(int q, bool zerosToo) {
        const int own = rank_ > 0 ? generatorOfRow_[q] : -1;
        // The generators the row may use are those before usable.
        const int usable = own >= 0 ? own : BasisRowsAbove(q);
        Vector row{};
        if (own >= 0) {
            AddMultiple(row, scale_[own], generators_[own], columns_);
            // The first row.
            if (usable == 0) return Accept(row);
        } else if (inconsistent_) {
            const Vector side = RightSide();
            if (usable == 0) return ChooseLast(row, side);
            const Interval allowed = AllowedCoefficient(row, side, nullptr);
            row[columns_ - 1] = q == contradictingRow_ || random_.Below(2) == 0 ? allowed.DrawNonzero(random_) : 0;
        } else if (usable == 0) {
            // The rows of rank 0.
            return Accept(row);
        }
        for (int a = usable - 1; a >= 1; --a) {
            const Interval allowed = AllowedCoefficient(row, generators_[a], &generators_[0]);
            AddMultiple(row, zerosToo ? allowed.Draw(random_) : allowed.DrawNonzero(random_), generators_[a], columns_);
        }
        return ChooseLast(row, generators_[0]);
    }

    int BasisRowsAbove(int q) const {
        return static_cast<int>(std::count_if(basisRow_.begin(), basisRow_.end(), [q](int p) { return p < q; }));
    }

    Vector RightSide() const {
        Vector side{};
        side[columns_ - 1] = 1;
        return side;
    }

    // The coefficients of the generator that keep the row's sums within the
    // largest entry; with room left, where the row allows it, for the first
    // generator's coefficient to be 1 or −1, as the first column is that
    // coefficient alone.
    Interval AllowedCoefficient(const Vector& row, const Vector& generator, const Vector* roomFor) const {
        Interval allowed(bound_);
        for (int c = 0; c < columns_; ++c) {
            const std::int64_t bound =
                roomFor ? std::max<std::int64_t>(std::abs(row[c]), bound_ - std::abs((*roomFor)[c])) : bound_;
            allowed.Keep(row[c], generator[c], bound);
        }
        return allowed;
    }

    // The row plus a multiple of the generator, drawn among those that make
    // a row not zero, unlike the rows above, and with no more zeros than
    // its share of what the table may have left; a multiple that is not 0
    // where there is one. False when there is none.
    bool ChooseLast(const Vector& row, const Vector& generator) {
        const Interval allowed = AllowedCoefficient(row, generator, nullptr);
        const int rowsLeft = rows_ - static_cast<int>(table_.size());
        const int allowance = rank_ > 0 ? (zeroBudget_ - zeros_) / rowsLeft : columns_ - 1;
        std::vector<Vector> fitting;
        std::vector<Vector> fittingWithout0;
        for (std::int64_t y = allowed.Low(); y <= allowed.High(); ++y) {
            Vector candidate = row;
            AddMultiple(candidate, y, generator, columns_);
            const int zeros = Zeros(candidate, columns_);
            if (zeros > allowance || zeros == columns_) continue;
            if (std::find(table_.begin(), table_.end(), candidate) != table_.end()) continue;
            (y != 0 ? fittingWithout0 : fitting).push_back(candidate);
        }
        const std::vector<Vector>& choice = fittingWithout0.empty() ? fitting : fittingWithout0;
        if (choice.empty()) return false;
        return Accept(choice[random_.Below(choice.size())]);
    }

    bool Accept(const Vector& row) {
        // The zeros of a table of rank 0 are forced.
        if (rank_ > 0) zeros_ += Zeros(row, columns_);
        table_.push_back(row);
        return true;
    }

    ExerciseRandom& random_;
    const int rows_;
    const int columns_;
    const int rank_;
    const int bound_;
    const bool inconsistent_;
    const int pivotColumns_;
    const int zeroBudget_;

    std::vector<int> basisRow_;
    std::vector<int> pivotCol_;
    std::vector<int> generatorOfRow_;
    std::vector<Vector> generators_;
    std::vector<std::int64_t> scale_;
    int contradictingRow_ = -1;
    std::vector<Vector> table_;
    int zeros_ = 0;
};

}  // namespace

std::optional<ExerciseRows> DraftExercise(const ExerciseSettings& settings, ExerciseRandom& random) {
    return Draft(settings, random).Make();
}

}  // namespace bazis
