#include "engine/cell_block.h"

namespace bazis {

void AppendHtmlEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
        }
    }
}

std::string TabSeparatedText(const CellBlock& block) {
    std::string text;
    for (std::size_t r = 0; r < block.size(); ++r) {
        if (r > 0) text += '\n';
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            if (c > 0) text += '\t';
            text += block[r][c];
        }
    }
    return text;
}

std::string HtmlTable(const CellBlock& block) {
    // The charset is named in the document: some office programs read the
    // clipboard's HTML as Latin-1 otherwise.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>";
    for (const auto& row : block) {
        html += "<tr>";
        for (const std::string& cell : row) {
            html += "<td>";
            AppendHtmlEscaped(html, cell);
            html += "</td>";
        }
        html += "</tr>";
    }
    html += "</table></body></html>";
    return html;
}

CellBlock ReadTabSeparatedText(std::string_view text) {
    CellBlock block;
    std::vector<std::string> row(1);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '\t') {
            row.emplace_back();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
            block.push_back(std::move(row));
            row.assign(1, std::string());
        } else {
            row.back() += c;
        }
    }
    const bool endedByBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    if (!text.empty() && !endedByBreak) block.push_back(std::move(row));
    // An empty line is a row of one empty cell: those at the end go, but a
    // lone one, as a spreadsheet copies one empty cell.
    while (block.size() > 1 && block.back().size() == 1 && block.back().front().empty()) block.pop_back();
    return block;
}

}  // namespace bazis
