#pragma once

#include <string>
#include <vector>

#include "engine/tableau.h"

namespace bazis {

// A table from its rows as shown, header row and header column included:
// {{"", "a", "b"}, {"e1", "2", "1"}, …}. Every row must be as long as the first.
inline Tableau MakeTableau(const std::vector<std::vector<std::string>>& rows) {
    Tableau table;
    table.SetRowCount(static_cast<int>(rows.size()));
    table.SetColCount(static_cast<int>(rows.front().size()));
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < table.ColCount(); ++c) table.SetCell(c, r, rows[r][c]);
    }
    return table;
}

}  // namespace bazis
