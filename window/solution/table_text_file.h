#pragma once

#include <QString>

#include "engine/cell_block.h"

// The CSV separator that goes with the decimal separator: a semicolon where
// numbers have a decimal comma, as spreadsheets there read it, else a comma.
char CsvSeparator();

// Saves the cells as the text file at path, tab-separated or as CSV
// (bazis::CsvText), in UTF-8, each row ended by "\n"; a file that cannot be
// written raises an error naming it (see SaveFile).
enum class TableText { TabSeparated, Csv };
void SaveTableText(const bazis::CellBlock& block, TableText kind, const QString& path);
