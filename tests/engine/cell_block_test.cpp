#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/cell_block.h"

namespace {

using bazis::CellBlock;

struct ReadCase {
    std::string text;
    CellBlock block;
};

class ReadingText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingText, GivesRowsOfCells) { EXPECT_EQ(bazis::ReadTabSeparatedText(GetParam().text), GetParam().block); }

INSTANTIATE_TEST_SUITE_P(
    Clipboard, ReadingText,
    ::testing::Values(
        ReadCase{"", {}},
        ReadCase{"1,5", {{"1,5"}}},
        // The three line ends, and one at the very end that starts no row.
        ReadCase{"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        ReadCase{"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        ReadCase{"1\r2\r", {{"1"}, {"2"}}},
        // Empty cells and rows stay where they are; rows may differ in length.
        ReadCase{"\t\n\n x \t", {{"", ""}, {""}, {" x ", ""}}},
        ReadCase{"\n", {{""}}},
        ReadCase{"a\r\n\r\nb\t\tc", {{"a"}, {""}, {"b", "", "c"}}},
        // Empty lines at the end are no rows, but for a lone one.
        ReadCase{"2\t1\r\n1\t1\r\n\r\n", {{"2", "1"}, {"1", "1"}}},
        ReadCase{"\n\n1\n\n\r\r", {{""}, {""}, {"1"}}},
        ReadCase{"\n\n", {{""}}},
        ReadCase{"\t\n\n", {{"", ""}}},
        // Texts go through as they are, bytes of UTF-8 included.
        ReadCase{"\xC5\x91\t1e3", {{"\xC5\x91", "1e3"}}}));

TEST(CellBlockText, TabsBetweenCellsAndLineBreaksBetweenRowsReadBackAsTheSameBlock) {
    const CellBlock block{{"", "a", "b"}, {"e1", "-0,5", ""}};
    const std::string text = bazis::TabSeparatedText(block);
    EXPECT_EQ(text, "\ta\tb\ne1\t-0,5\t");
    EXPECT_EQ(bazis::ReadTabSeparatedText(text), block);
    EXPECT_EQ(bazis::TabSeparatedText({}), "");
}

TEST(CellBlockHtml, IsATableWithEscapedTexts) {
    EXPECT_EQ(bazis::HtmlTable({{"a<b", "\"&\""}, {"\xC5\x91", ""}}),
              "<html><head><meta charset=\"utf-8\"></head><body><table>"
              "<tr><td>a&lt;b</td><td>&quot;&amp;&quot;</td></tr><tr><td>\xC5\x91</td><td></td></tr>"
              "</table></body></html>");
}

}  // namespace
