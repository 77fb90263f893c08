#pragma once

#include <string>
#include <string_view>

#include "engine/cell_block.h"

namespace bazis {

// The separator a CSV text's cells are separated by: the first of a tab, a
// semicolon and a comma that stands outside quotes in its first line holding
// any of them, in that order, as a tab never stands inside a number and a
// comma may be its decimal separator; a semicolon when none does.
char CsvSeparatorOf(std::string_view text);

// Reads CSV text as office programs write it, cells separated by separator:
// rows end at "\n", "\r\n" or "\r" outside quotes. A cell that starts with a
// double quote runs to the next lone one, a doubled quote standing for one,
// and may hold separators and line breaks; what follows its closing quote up
// to the next separator or line break is added as it stands. A line break at
// the very end ends the last row rather than starting an empty one, and empty
// lines after the last row that holds anything are no rows; empty text is no
// rows. A quote left open throws FileError, and so does a row with more
// fields than the first, beyond empty ones at its end, which says that the
// lines were not written with one separator.
CellBlock ReadCsvText(std::string_view text, char separator);

// The cells as CSV: cells separated by separator, rows ended by "\n". A text
// is quoted, its quotes doubled, when it holds a quote, a line break, the
// separator, or a separator CsvSeparatorOf would take before this one, so
// that the text reads back as the same cells.
std::string CsvText(const CellBlock& block, char separator);

}  // namespace bazis
