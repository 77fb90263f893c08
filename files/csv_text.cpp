#include "files/csv_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "files/file_errors.h"

namespace bazis {

namespace {

// The separators a CSV text may have, the one CsvSeparatorOf takes first
// first.
constexpr std::string_view kSeparators = "\t;,";

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the quoted cell opened at open ends: its closing quote, past the
// doubled ones, or the end of the text.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        if (i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
        }
        return i;
    }
    return text.size();
}

// Reads the text cell by cell, counting lines for an error's place.
class CsvReader {
public:
    CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    CellBlock Read() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"' && cellStart_) {
                ReadQuoted();
            } else if (c == separator_) {
                ++pos_;
                row_.emplace_back();
                cellStart_ = true;
            } else if (IsLineBreak(c)) {
                SkipLineBreak();
                EndRow();
                continue;
            } else {
                ++pos_;
                row_.back() += c;
                cellStart_ = false;
            }
            rowStarted_ = true;
        }
        if (rowStarted_) EndRow();
        // One row at least, as a lone line break is one empty cell.
        block_.resize(std::max<std::size_t>(kept_, std::min<std::size_t>(block_.size(), 1)));
        return std::move(block_);
    }

private:
    // Past a line break of either form, "\r\n" counting as one.
    void SkipLineBreak() {
        if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    void EndRow() {
        if (rowStarted_) {
            CheckFields();
            kept_ = block_.size() + 1;
        }
        block_.push_back(std::exchange(row_, std::vector<std::string>(1)));
        rowStarted_ = false;
        cellStart_ = true;
        rowLine_ = line_;
    }

    // The first row that holds anything sets how many fields a row has; a
    // later one may leave empty ones off its end, or add them.
    void CheckFields() {
        if (firstFields_ == 0) {
            firstFields_ = row_.size();
            firstLine_ = rowLine_;
            return;
        }
        const auto last = std::find_if(row_.rbegin(), row_.rend(), [](const std::string& cell) { return !cell.empty(); });
        const auto fields = static_cast<std::size_t>(row_.rend() - last);
        if (fields > firstFields_) throw file_errors::FieldCountsDiffer(firstLine_, firstFields_, rowLine_, fields);
    }

    void ReadQuoted() {
        const std::size_t openedOn = line_;
        ++pos_;
        std::string& cell = row_.back();
        for (;;) {
            if (pos_ >= text_.size()) throw file_errors::UnclosedQuote(openedOn);
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                if (pos_ >= text_.size() || text_[pos_] != '"') break;
                cell += '"';
                ++pos_;
            } else if (IsLineBreak(c)) {
                const std::size_t start = pos_;
                SkipLineBreak();
                cell.append(text_.substr(start, pos_ - start));
            } else {
                cell += c;
                ++pos_;
            }
        }
        cellStart_ = false;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    CellBlock block_;
    std::vector<std::string> row_ = std::vector<std::string>(1);
    bool rowStarted_ = false;
    bool cellStart_ = true;
    // The line the row being read starts on.
    std::size_t rowLine_ = 1;
    // The rows up to the last one that holds anything.
    std::size_t kept_ = 0;
    // The fields of the first row that holds anything, and its line.
    std::size_t firstFields_ = 0;
    std::size_t firstLine_ = 0;
};

// A cell holding any of the characters quoted goes in quotes.
void AppendCsvCell(std::string& text, const std::string& cell, std::string_view quoted) {
    if (cell.find_first_of(quoted) == std::string::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

}  // namespace

char CsvSeparatorOf(std::string_view text) {
    std::string seen;
    bool cellStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && cellStart) {
            i = ClosingQuote(text, i);
            cellStart = false;
        } else if (kSeparators.find(c) != std::string_view::npos) {
            seen += c;
            cellStart = true;
        } else if (IsLineBreak(c)) {
            if (!seen.empty()) break;
            cellStart = true;
        } else {
            cellStart = false;
        }
    }
    for (const char separator : kSeparators)
        if (seen.find(separator) != std::string::npos) return separator;
    return ';';
}

CellBlock ReadCsvText(std::string_view text, char separator) { return CsvReader(text, separator).Read(); }

std::string CsvText(const CellBlock& block, char separator) {
    // The separators the reader would take before this one.
    const std::string_view before = kSeparators.substr(0, kSeparators.find(separator));
    const std::string quoted = std::string(before) + separator + "\"\n\r";
    std::string text;
    for (const auto& row : block) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            if (col > 0) text += separator;
            AppendCsvCell(text, row[col], quoted);
        }
        text += '\n';
    }
    return text;
}

}  // namespace bazis
