// Any bytes either read as a text table or are refused with a FileError;
// nothing else is thrown. A table read has 1 to 15 data rows and columns,
// and its shown cells written out as CSV, every cell quoted, and as the
// export writes them with either separator, read back as the same table,
// labels included. The first byte picks how cells are separated and the
// decimal separator, which tells labels from numbers.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/cell_block.h"
#include "engine/number_text.h"
#include "files/csv_text.h"
#include "files/file_errors.h"
#include "files/text_table.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// The shown cells, labels and the empty corner included, row by row.
bazis::CellBlock Shown(const bazis::Tableau& table) {
    bazis::CellBlock block(static_cast<std::size_t>(table.RowCount()));
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c) block[r].push_back(table.Cell(c, r));
    return block;
}

// The cells as CSV, each quoted.
QByteArray QuotedText(const bazis::CellBlock& block) {
    std::string text;
    for (const auto& row : block) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ';';
            text += '"';
            for (const char ch : row[c]) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            text += '"';
        }
        text += "\r\n";
    }
    return QByteArray::fromStdString(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bazis::TextTableKind kinds[] = {bazis::TextTableKind::TabSeparated, bazis::TextTableKind::Csv,
                                          bazis::TextTableKind::Either};
    const bazis::TextTableKind kind = kinds[data[0] % 3];
    bazis::SetDecimalSeparator(data[0] & 4 ? ',' : '.');
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    bazis::Tableau table;
    try {
        table = bazis::ReadTextTable(bytes, kind);
    } catch (const bazis::FileError&) {
        return 0;
    }
    Require(table.RowCount() >= 2 && table.RowCount() <= bazis::Tableau::kMaxCount);
    Require(table.ColCount() >= 2 && table.ColCount() <= bazis::Tableau::kMaxCount);
    // Its labels are never numbers and its corner is empty, so written
    // whole it reads back as the copy of a table it is.
    const bazis::CellBlock shown = Shown(table);
    Require(Shown(bazis::ReadTextTable(QuotedText(shown), bazis::TextTableKind::Csv)) == shown);
    for (const char separator : {';', ','}) {
        const QByteArray written = QByteArray::fromStdString(bazis::CsvText(shown, separator));
        Require(Shown(bazis::ReadTextTable(written, bazis::TextTableKind::Csv)) == shown);
    }
    return 0;
}
