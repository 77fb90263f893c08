#pragma once

#include <string_view>

#include "engine/cell_block.h"

namespace bazis {

// Reads CSV text as office programs write it with a semicolon between cells:
// rows end at "\n", "\r\n" or "\r" outside quotes. A cell that starts with a
// double quote runs to the next lone one, a doubled quote standing for one,
// and may hold semicolons and line breaks; what follows its closing quote up
// to the next semicolon or line break is added as it stands. A line break at
// the very end ends the last row rather than starting an empty one; empty
// text is no rows. A quote left open throws FileError.
CellBlock ReadSemicolonSeparatedText(std::string_view text);

}  // namespace bazis
