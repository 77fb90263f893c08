#pragma once

#include <string>
#include <string_view>

namespace bazis {

// The decimal separator used for reading and writing every number text; one
// setting for the whole process, "." until the program sets it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// A cell text as an 80-bit extended value; throws ConversionError.
long double ParseNumber(std::string_view text);

// A value as a cell text: general format, 15 significant digits. A value that
// is not finite, which no step writes, throws FloatingPointError.
std::string FormatNumber(long double value);

// Rounds to single precision as the table stores numbers; a value too large
// for single throws FloatingPointError ("Floating point overflow").
float StoreSingle(long double value);

}  // namespace bazis
