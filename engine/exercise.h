#pragma once

#include <stdexcept>
#include <string>

#include "engine/tableau.h"

namespace bazis {

// What an exercise is asked for. The exercise number picks one of the tables
// these settings allow; the same settings give the same table everywhere.
struct ExerciseSettings {
    int rows = 3;
    // Every column, the right-hand side's of a linear system too.
    int columns = 4;
    // The rank of the table; of a linear system, the rank of the columns
    // before the right-hand side.
    int rank = 2;
    // No entry of the table is larger than this in absolute value.
    int largestEntry = 9;
    // The last column is the right-hand side of a linear system …
    bool linearSystem = false;
    // … and the system has a solution (read only for a linear system).
    bool solvable = true;
    int number = 1;

    friend bool operator==(const ExerciseSettings&, const ExerciseSettings&) = default;
};

inline constexpr int kExerciseMaxCount = Tableau::kMaxCount - 1;
inline constexpr int kExerciseMaxEntry = 99;
inline constexpr int kExerciseDefaultEntry = 9;
inline constexpr int kExerciseMaxNumber = 999'999;

// The largest rank the size allows: min(rows, columns); for a linear system
// the columns before the right-hand side count, and a system without a
// solution needs a row that is not a combination of the others.
int ExerciseMaxRank(int rows, int columns, bool linearSystem, bool solvable);

// Settings outside their ranges, with the text the user sees (Hungarian).
class ExerciseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest entry asked for is too small for the size and the rank: no
// table of this program's making keeps its numbers so small. Smallest() is
// the smallest largest entry that works for them.
class LargestEntryTooSmall : public ExerciseError {
public:
    explicit LargestEntryTooSmall(int smallest);

    int Smallest() const noexcept { return smallest_; }

private:
    int smallest_;
};

// Throws ExerciseError naming the first setting outside its range.
void CheckExerciseSettings(const ExerciseSettings& settings);

// The smallest largest entry for which the size, the rank and the kind of
// table (settings.largestEntry and settings.number are not read) can be
// generated; at most kExerciseDefaultEntry for every size.
int SmallestLargestEntry(const ExerciseSettings& settings);

// The exercise the settings ask for: the table's counts, the usual labels,
// integer texts in the data cells. The table has exactly the rank asked for
// (a linear system a solution exactly when asked), no zero row or column and
// no two equal rows unless the rank forces them, at most a third of its cells
// 0; and on the pivot path the program takes through it (see the README),
// every table holds integers at most 10 × largestEntry in absolute value.
// Throws ExerciseError for settings outside their ranges and
// LargestEntryTooSmall when largestEntry is below SmallestLargestEntry.
Tableau GenerateExercise(const ExerciseSettings& settings);

// "Feladat 48213: 3 × 4, rang 2", for a linear system followed by
// ", egyenletrendszer, megoldható" or ", egyenletrendszer, nem megoldható".
std::string ExerciseName(const ExerciseSettings& settings);

}  // namespace bazis
