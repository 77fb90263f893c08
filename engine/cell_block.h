#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bazis {

// A rectangle of cell texts as it travels through the clipboard and text
// files: rows of cells, top to bottom, each left to right. Rows read from text
// may differ in length.
using CellBlock = std::vector<std::vector<std::string>>;

// Cells separated by tabs, rows by "\n", with no line break after the last row;
// the texts go in as they are.
std::string TabSeparatedText(const CellBlock& block);

// The same cells as an HTML table, texts escaped, encoded in UTF-8, which is
// what office programs, mail programs and word processors paste as a table.
std::string HtmlTable(const CellBlock& block);

// Appends text to html with the characters that mean markup escaped.
void AppendHtmlEscaped(std::string& html, std::string_view text);

// Reads text as spreadsheets and text editors put it on the clipboard: rows
// end at "\n", "\r\n" or "\r", cells at tabs. A line break at the very end
// ends the last row rather than starting an empty one, and empty lines after
// the last row that holds anything are no rows (a text of empty lines alone
// is one empty cell); empty text is no rows.
CellBlock ReadTabSeparatedText(std::string_view text);

}  // namespace bazis
