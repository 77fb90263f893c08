#pragma once

#include <string_view>

#include "engine/rational.h"

namespace bazis {

// Whether a text a student gave for a cell is its exact value: a fraction
// "p/q" (ReadFraction), or a number text of the program's own grammar
// (ParseNumber's, with the decimal separator in force) whose decimal value is
// the exact value, or is the exact value rounded half away from zero to the
// decimals it is written with, when they are at least two ("0,42" and
// "0,417" for 5/12, not "0,4" nor "0,416"). The decimals a text is written
// with are its digits after the separator less its exponent: "4,17E-1" has
// three. Any other text, blank or not a number, is not right.
bool IsRightAnswer(std::string_view text, const Rational& exact);

}  // namespace bazis
