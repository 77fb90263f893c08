#pragma once

#include <cstdint>
#include <vector>

namespace bazis {

// The random numbers of the exercises: SplitMix64, with its own mapping to
// ranges, so that an exercise number gives the same table on every machine
// and with every standard library (whose distributions and shuffles differ).
class ExerciseRandom {
public:
    explicit ExerciseRandom(std::uint64_t seed) noexcept : state_(seed) {}

    std::uint64_t Next() noexcept;

    // Uniform in 0 … bound − 1, for bound ≥ 1: draws that fall in the last,
    // incomplete run of bound values are drawn again, so none is favoured.
    std::uint64_t Below(std::uint64_t bound) noexcept;

    // Uniform in low … high, for low ≤ high.
    int Between(int low, int high) noexcept;

    // count of the values 0 … from − 1, each set equally likely, ascending:
    // the first count places of the program's own Fisher–Yates shuffle.
    std::vector<int> Choose(int count, int from);

private:
    std::uint64_t state_;
};

}  // namespace bazis
