#pragma once

#include <QByteArray>

#include "engine/tableau.h"

namespace bazis {

// How the cells of a text table are separated.
enum class TextTableKind {
    // Tabs, as the clipboard's text and ".tsv" files.
    TabSeparated,
    // CSV, as office programs write ".csv" files: with quotes, the cells
    // separated by a tab, a semicolon or a comma, whichever the text's first
    // line shows (see CsvSeparatorOf).
    Csv,
    // Tabs when the text has one, else semicolons with CSV quoting: a ".txt"
    // file.
    Either,
};

// The table a text file's UTF-8 bytes hold, rows as a paste reads them (empty
// lines at the end are no rows), the texts as they stand, but for a data
// cell's fraction "p/q", which is held exactly with the text of its nearest
// single, as the exact view takes a typed one. Text in the form of a whole
// copied table (an empty first cell, then the column labels, and each row
// starting with its label; no label a number or a fraction) keeps its
// labels; any other text fills the data cells from the first one, with the
// labels a count change writes. Text that is not UTF-8, holds no row or more
// than 15 data rows or columns, leaves a CSV quote open or has a CSV row
// longer than its first, throws FileError.
Tableau ReadTextTable(const QByteArray& bytes, TextTableKind kind);

}  // namespace bazis
