#pragma once

#include <string>

#include "engine/rational.h"
#include "engine/tableau.h"

namespace bazis {

// Whether the cell has an exact value of its own that differs from the
// decimal number its text spells: a rounded step result ("0,333333343267441"
// for 1/3), a remainder left of an exact 0 ("1,19209289550781E-7"). A cell
// without a known exact value has none to show, so it counts as not differing.
bool ExactDiffersFromText(const Tableau& table, int col, int row);

// Gives the cell a typed fraction: the value exactly, and as its text the
// program's text of the nearest single. A value too large for single throws
// FloatingPointError ("Floating point overflow") and leaves the cell as it was.
void SetCellFraction(Tableau& table, int col, int row, const Rational& value);

// Gives the cell a text as the exact view takes it: a fraction "p/q"
// (ReadFraction) exactly, as SetCellFraction does, any other text as it
// stands. A fraction too large for single throws FloatingPointError and
// leaves the cell as it was.
void SetCellTextOrFraction(Tableau& table, int col, int row, const std::string& text);

// Leaves every data cell of the store, shown or hidden, without an exact
// value, texts unchanged: the table then steps at the cost of the single
// precision texts alone.
void ForgetExactValues(Tableau& table);

}  // namespace bazis
