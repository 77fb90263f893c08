#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/rational.h"
#include "engine/tableau.h"

namespace bazis {

// The table read as the linear system [A | b] on its exact values: b is the
// last column, the other columns are A's, and their labels name the unknowns.
// A row stands for a basic unknown when its label names a column of A whose
// exact values are the unit vector of that row, as every step leaves the row
// it renames. A row counts as exchanged when its label names a column of A,
// or when IsExchangedRowLabel says so, as for the analysis and the pivot
// check.
// Cells are in table coordinates, labels in row 0 and column 0.

// The last column stands in the basis: the analysis' warning.
struct ResultVectorInBasis {
    std::string warning;
};

// A data cell has no exact value.
struct ValuesNotExact {};

// An exchanged row that stands for no unknown: its label names no column of A
// whose values are its unit vector, as after a change to a table its steps
// left. Steps cannot mend it, as the row takes no pivot.
struct RowWithoutUnitColumn {
    int row;
};

// A row not exchanged still has a nonzero value in a column of A: the first
// such row from the top and in it the first such column from the left.
struct StepsNotFinished {
    int col;
    int row;
};

// A row not exchanged reads 0 = value, value ≠ 0.
struct NoSolution {
    int row;
    Rational value;
};

// Coefficient times the free unknown of column col.
struct SystemTerm {
    int col;
    Rational coefficient;
};

// The value of the unknown of column col: the constant plus its terms, one
// for each free unknown with a nonzero coefficient, in column order. A free
// unknown's value is itself: no constant and the one term 1 times itself.
struct UnknownValue {
    int col;
    bool free;
    Rational constant;
    std::vector<SystemTerm> terms;
};

// Every solution: one when no unknown is free, else infinitely many.
struct Solutions {
    std::vector<int> freeCols;         // the columns of A not in the basis, in order
    std::vector<UnknownValue> values;  // one for every column of A, in order
};

using SystemOutcome =
    std::variant<ResultVectorInBasis, ValuesNotExact, RowWithoutUnitColumn, StepsNotFinished, NoSolution, Solutions>;

struct SystemRanks {
    int a;          // rank A
    int augmented;  // rank [A | b]

    friend bool operator==(const SystemRanks&, const SystemRanks&) = default;
};

struct SystemSolution {
    SystemOutcome outcome;
    // With an answer (no solution, the solutions), as the exact values of
    // the table read off give them; std::nullopt with a refusal.
    std::optional<SystemRanks> ranks;
};

// Decided in this order: the result vector in the basis, values not exact,
// a row without its unit column, steps not finished, no solution, the solutions. The table has a data row
// and a data column at least, as every table of the window has. Changes
// nothing.
SystemSolution SolveSystem(const Tableau& table);

}  // namespace bazis
