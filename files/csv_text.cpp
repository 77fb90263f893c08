#include "files/semicolon_text.h"

#include <string>
#include <utility>
#include <vector>

#include "files/file_errors.h"

namespace bazis {

namespace {

// Reads the text cell by cell, counting lines for an error's place.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    CellBlock Read() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"' && cellStart_) {
                ReadQuoted();
            } else if (c == ';') {
                ++pos_;
                row_.emplace_back();
                cellStart_ = true;
            } else if (c == '\n' || c == '\r') {
                SkipLineBreak();
                block_.push_back(std::exchange(row_, std::vector<std::string>(1)));
                rowStarted_ = false;
                cellStart_ = true;
                continue;
            } else {
                ++pos_;
                row_.back() += c;
                cellStart_ = false;
            }
            rowStarted_ = true;
        }
        if (rowStarted_) block_.push_back(std::move(row_));
        return std::move(block_);
    }

private:
    // Past a line break of either form, "\r\n" counting as one.
    void SkipLineBreak() {
        if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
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
            } else if (c == '\n' || c == '\r') {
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
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    CellBlock block_;
    std::vector<std::string> row_ = std::vector<std::string>(1);
    bool rowStarted_ = false;
    bool cellStart_ = true;
};

}  // namespace

CellBlock ReadSemicolonSeparatedText(std::string_view text) { return CsvReader(text).Read(); }

}  // namespace bazis
