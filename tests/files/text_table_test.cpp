#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/number_text.h"
#include "files/file_errors.h"
#include "files/text_table.h"
#include "tests/engine/make_tableau.h"
#include "tests/files/same_store.h"

namespace {

using bazis::TextTableKind;
using testing_support::StoreDifferences;
using ::testing::IsEmpty;

struct TableCase {
    const char* name;
    std::string text;
    TextTableKind kind;
    bazis::Rows rows;  // as shown, labels included
};

class ReadingATextTable : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override { bazis::SetDecimalSeparator(','); }
    void TearDown() override { bazis::SetDecimalSeparator('.'); }
};

TEST_P(ReadingATextTable, GivesItsCellsAndLabels) {
    const TableCase& c = GetParam();
    const bazis::Tableau read = bazis::ReadTextTable(QByteArray::fromStdString(c.text), c.kind);
    EXPECT_THAT(StoreDifferences(read, bazis::MakeTableau(c.rows)), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    TextTable, ReadingATextTable,
    ::testing::Values(
        // Data alone fills the data cells from the first, with the labels a
        // count change writes; texts stay as they are.
        TableCase{"TabSeparatedData", "2\t 1,5 \n4\t3\n", TextTableKind::TabSeparated,
                  {{"", "a", "b"}, {"e1", "2", " 1,5 "}, {"e2", "4", "3"}}},
        // A whole copied table keeps its labels, a pivot's letter and empty
        // ones included.
        TableCase{"CopiedTable", "\ta\tb\nb\t0\t1\ne2\t1\t0", TextTableKind::TabSeparated,
                  {{"", "a", "b"}, {"b", "0", "1"}, {"e2", "1", "0"}}},
        TableCase{"CopiedAtStart", "\t\n\t5", TextTableKind::TabSeparated, {{"", ""}, {"", "5"}}},
        // A number in the header row makes it data, an empty first cell too.
        TableCase{"EmptyFirstDataCell", "\t1\n2\t3", TextTableKind::TabSeparated,
                  {{"", "a", "b"}, {"e1", "", "1"}, {"e2", "2", "3"}}},
        // Rows may differ in length; missing cells are empty.
        TableCase{"RaggedRows", "1\n2\t3\t4\r\n", TextTableKind::TabSeparated,
                  {{"", "a", "b", "c"}, {"e1", "1", "", ""}, {"e2", "2", "3", "4"}}},
        TableCase{"ByteOrderMark", "\xEF\xBB\xBF\xC5\x91\t1", TextTableKind::TabSeparated,
                  {{"", "a", "b"}, {"e1", "\xC5\x91", "1"}}},
        // CSV: quoted cells may hold semicolons, quotes and line breaks.
        TableCase{"Csv", "1;\"a;b\";\"say \"\"hi\"\"\"\r\n\"two\nlines\";-0,5\r\n", TextTableKind::Csv,
                  {{"", "a", "b", "c"}, {"e1", "1", "a;b", "say \"hi\""}, {"e2", "two\nlines", "-0,5", ""}}},
        TableCase{"CsvQuoteInsideACell", "x\"y\";\"\"\n", TextTableKind::Csv,
                  {{"", "a", "b"}, {"e1", "x\"y\"", ""}}},
        TableCase{"CsvCopiedTable", ";a\ne1;\"7\"", TextTableKind::Csv, {{"", "a"}, {"e1", "7"}}},
        // A CSV's cells are separated as its first line shows, outside quotes:
        // commas, as the program writes them with a decimal point; a
        // semicolon before a comma, which may be a decimal separator; a tab
        // before both.
        TableCase{"CsvWithCommas", ",a,b\ne1,3,1.5\n", TextTableKind::Csv, {{"", "a", "b"}, {"e1", "3", "1.5"}}},
        TableCase{"CsvWithCommasAndQuotedDecimalCommas", "\"1,5\",\"a;b\"\n2,3", TextTableKind::Csv,
                  {{"", "a", "b"}, {"e1", "1,5", "a;b"}, {"e2", "2", "3"}}},
        TableCase{"CsvWithSemicolonsAndDecimalCommas", "1,5;2", TextTableKind::Csv, {{"", "a", "b"}, {"e1", "1,5", "2"}}},
        TableCase{"CsvWithTabs", "1;2\t3,5", TextTableKind::Csv, {{"", "a", "b"}, {"e1", "1;2", "3,5"}}},
        // Empty fields may be left off a row's end, or added.
        TableCase{"CsvRowsWithoutTheirEmptyFields", "1;2;\n3\n4;5;;;\n", TextTableKind::Csv,
                  {{"", "a", "b", "c", "d", "e"}, {"e1", "1", "2", "", "", ""}, {"e2", "3", "", "", "", ""},
                   {"e3", "4", "5", "", "", ""}}},
        // Empty lines at the end are no rows; inside the table they are.
        TableCase{"EmptyLinesAtTheEnd", "2\t1\r\n1\t1\r\n\r\n\r\n", TextTableKind::TabSeparated,
                  {{"", "a", "b"}, {"e1", "2", "1"}, {"e2", "1", "1"}}},
        TableCase{"CsvEmptyLinesAtTheEnd", "2;1\n\n1;1\n\n\n", TextTableKind::Csv,
                  {{"", "a", "b"}, {"e1", "2", "1"}, {"e2", "", ""}, {"e3", "1", "1"}}},
        // A text file is tab-separated when it has a tab, else semicolon-separated.
        TableCase{"TextWithTabs", "1;2\t3", TextTableKind::Either, {{"", "a", "b"}, {"e1", "1;2", "3"}}},
        TableCase{"TextWithSemicolons", "1;\"2;3\"", TextTableKind::Either, {{"", "a", "b"}, {"e1", "1", "2;3"}}},
        TableCase{"TextOfOneColumn", "1\n2", TextTableKind::Either, {{"", "a"}, {"e1", "1"}, {"e2", "2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fraction is held exactly, its text that of the nearest single, as the
// exact view takes a typed one; one too large for single stays a text.
TEST(TextTable, AFractionInADataCellIsHeldExactly) {
    bazis::SetDecimalSeparator(',');
    const std::string tooLarge = "10000000000000000000000000000000000000000/3";
    const bazis::Tableau table = bazis::ReadTextTable(
        QByteArray::fromStdString("\ta\tb\n1/3\t 2 / 3 \t-5/2\n" + tooLarge + "\t0,5"), TextTableKind::TabSeparated);
    // A fraction is no label, so the text is data from its first cell.
    EXPECT_EQ(table.Cell(0, 2), "e2");
    EXPECT_EQ(table.Cell(1, 2), "0,333333343267441");
    EXPECT_EQ(testing_support::ExactText(table, 1, 2), "exact 1/3");
    EXPECT_EQ(testing_support::ExactText(table, 2, 2), "exact 2/3");
    EXPECT_EQ(table.Cell(3, 2), "-2,5");
    EXPECT_EQ(table.Cell(1, 3), tooLarge);
    EXPECT_EQ(testing_support::ExactText(table, 1, 3), "exact none");
    EXPECT_EQ(testing_support::ExactText(table, 2, 3), "exact 1/2");
    bazis::SetDecimalSeparator('.');
}

struct BadTableCase {
    const char* name;
    std::string text;
    TextTableKind kind;
    const char* error;
};

class BadTextTable : public ::testing::TestWithParam<BadTableCase> {};

TEST_P(BadTextTable, IsRefusedWithItsReason) {
    bazis::SetDecimalSeparator(',');
    try {
        bazis::ReadTextTable(QByteArray::fromStdString(GetParam().text), GetParam().kind);
        ADD_FAILURE() << "read " << GetParam().text;
    } catch (const bazis::FileError& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    TextTable, BadTextTable,
    ::testing::Values(
        BadTableCase{"Empty", "", TextTableKind::TabSeparated, "A fájlban nincs tábla."},
        BadTableCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", TextTableKind::Either, "A fájlban nincs tábla."},
        BadTableCase{"NotUtf8", "1\t\xE1rv\xEDz", TextTableKind::TabSeparated, "A fájl szövege nem UTF-8 kódolású."},
        BadTableCase{"SixteenRows", Lines(16, "1"), TextTableKind::TabSeparated,
                     "A tábla 16 sor és 1 oszlop: legfeljebb 15 sor és 15 oszlop lehet."},
        BadTableCase{"SixteenColumns", Lines(2, "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16"),
                     TextTableKind::Csv,
                     "A tábla 2 sor és 16 oszlop: legfeljebb 15 sor és 15 oszlop lehet."},
        // With its labels a copied table may be one larger.
        BadTableCase{"CopiedSixteenColumns", "\ta\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn\to\tp\ne1",
                     TextTableKind::TabSeparated, "A tábla 1 sor és 16 oszlop: legfeljebb 15 sor és 15 oszlop lehet."},
        BadTableCase{"UnclosedQuote", "1;2\n3;\"4\n\n5", TextTableKind::Csv,
                     "Egy idézőjel nincs lezárva, a kezdete: 2. sor."},
        // Lines that disagree were not written with the separator read.
        BadTableCase{"CsvRowLongerThanTheFirst", "1;2\n3;4;5", TextTableKind::Csv,
                     "Nem minden sorban ugyanannyi mező van (1. sor: 2 mező, 2. sor: 3 mező)."},
        BadTableCase{"CsvSeparatedFromItsFirstLineWithASeparator", "x\n1,2\n", TextTableKind::Csv,
                     "Nem minden sorban ugyanannyi mező van (1. sor: 1 mező, 2. sor: 2 mező)."},
        BadTableCase{"CsvRowLongerAfterAQuotedLineBreak", "\n\"a\nb\";1\n1;2;3;;\n", TextTableKind::Csv,
                     "Nem minden sorban ugyanannyi mező van (2. sor: 2 mező, 4. sor: 3 mező)."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
