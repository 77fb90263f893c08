#include "engine/exercise.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/exercise_draft.h"
#include "engine/exercise_random.h"

namespace bazis {

namespace {

// A draft comes through at least one time in two with the default largest
// entry, and about one in ten at the smallest a size allows: this many fail
// together never in practice (0.9^1000 < 10^-45).
constexpr int kDrafts = 1000;

// The seed of an exercise: every setting counts, so that no two settings
// share their draws.
std::uint64_t SeedOf(const ExerciseSettings& s) {
    std::uint64_t seed = 0;
    for (const int part : {s.number, s.rows, s.columns, s.rank, s.largestEntry, int(s.linearSystem),
                           int(s.linearSystem && s.solvable)}) {
        seed = ExerciseRandom(seed ^ static_cast<std::uint64_t>(part)).Next();
    }
    return seed;
}

void CheckWithin(int value, int low, int high, const char* what) {
    if (value < low || value > high)
        throw ExerciseError(std::string(what) + " " + std::to_string(low) + " és " + std::to_string(high) +
                            " között lehet.");
}

}  // namespace

int ExerciseMaxRank(int rows, int columns, bool linearSystem, bool solvable) {
    if (!linearSystem) return std::min(rows, columns);
    return std::max(0, std::min(solvable ? rows : rows - 1, columns - 1));
}

LargestEntryTooSmall::LargestEntryTooSmall(int smallest)
    : ExerciseError("Ehhez a mérethez és ranghoz a legnagyobb szám legalább " + std::to_string(smallest) +
                    " legyen."),
      smallest_(smallest) {}

void CheckExerciseSettings(const ExerciseSettings& s) {
    CheckWithin(s.rows, 1, kExerciseMaxCount, "A sorok száma");
    CheckWithin(s.columns, 1, kExerciseMaxCount, "Az oszlopok száma");
    CheckWithin(s.rank, 0, ExerciseMaxRank(s.rows, s.columns, s.linearSystem, s.solvable), "A rang");
    CheckWithin(s.largestEntry, 1, kExerciseMaxEntry, "A legnagyobb szám");
    CheckWithin(s.number, 1, kExerciseMaxNumber, "A feladat száma");
}

int SmallestLargestEntry(const ExerciseSettings& s) {
    // Every row a multiple of one row, and no two equal: 1, −1, 2, −2, ….
    const int multiples = (s.rows + 1) / 2;
    if (s.linearSystem && !s.solvable) {
        if (s.rank == 0) return multiples;
        return s.rows <= 6 ? 1 : 2;
    }
    if (s.rank <= 1) return s.rank == 0 ? 1 : multiples;
    // Rows of entries 0, 1 and −1 alone are too few to differ and keep
    // the steps small but in the smallest tables; rows of two generators
    // too few for twelve rows or more.
    if (s.rows <= 4 && s.rank >= s.rows - 1) return 1;
    return s.rank == 2 && s.rows >= 12 ? 3 : 2;
}

Tableau GenerateExercise(const ExerciseSettings& settings) {
    CheckExerciseSettings(settings);
    const int smallest = SmallestLargestEntry(settings);
    if (settings.largestEntry < smallest) throw LargestEntryTooSmall(smallest);
    ExerciseRandom random(SeedOf(settings));
    for (int draft = 0; draft < kDrafts; ++draft) {
        if (const std::optional<ExerciseRows> rows = DraftExercise(settings, random)) {
            Tableau table;
            ChangeRowCount(table, settings.rows);
            ChangeColCount(table, settings.columns);
            for (int r = 0; r < settings.rows; ++r)
                for (int c = 0; c < settings.columns; ++c) table.SetCell(c + 1, r + 1, std::to_string((*rows)[r][c]));
            return table;
        }
    }
    throw std::logic_error("no exercise drafted for " + ExerciseName(settings));
}

std::string ExerciseName(const ExerciseSettings& s) {
    std::string name = "Feladat " + std::to_string(s.number) + ": " + std::to_string(s.rows) + " × " +
                       std::to_string(s.columns) + ", rang " + std::to_string(s.rank);
    if (s.linearSystem) name += s.solvable ? ", egyenletrendszer, megoldható" : ", egyenletrendszer, nem megoldható";
    return name;
}

}  // namespace bazis
