#include "export/excel_export.h"

#include "engine/number_text.h"

#include "platform/automation/calc/calc_server.h"
#include "platform/automation/error.h"
#include "tests/platform/automation/test_office.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace bazis {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Two basis rows, three vectors: numbers in the program's form (decimal
// comma), and texts that are no number, look like formulas or start with the
// sheet's text mark.
Tableau Table(const std::string& corner) {
    Tableau table;
    ChangeRowCount(table, 2);
    ChangeColCount(table, 3);
    const char* cells[2][3] = {{"1,5", "-2/3", "=1+1"}, {"0", "'x", "1E10 "}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) table.SetCell(c, r, cells[r - 1][c - 1]);
    table.SetCell(0, 0, corner);
    return table;
}

// No office runs when the program starts: the first export starts it.
class CalcExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { office = new automation::testing::TestOffice; }
    static void TearDownTestSuite() {
        delete office;
        office = nullptr;
    }
    void SetUp() override {
        automation::RegisterServer("Excel.Application", std::make_shared<automation::calc::CalcServer>(office->Settings()));
        ResetDumps();
        SetDecimalSeparator(',');
    }
    void TearDown() override {
        SetDecimalSeparator('.');
        ReleaseExcel();
        automation::Uninitialize();
    }

    // The block of a table starting at sheet row firstRow (from 0), with the
    // empty column to its right: the number texts of Table as numbers, every
    // other cell as exactly its text, an empty text as an empty cell.
    void ExpectBlock(const Tableau& table, int firstRow) {
        const std::map<std::string, double> numbers{{"1,5", 1.5}, {"0", 0}, {"1E10 ", 1e10}};
        for (int r = 0; r < table.RowCount(); ++r) {
            for (int c = 0; c <= table.ColCount(); ++c) {
                const std::string text = c < table.ColCount() ? table.Cell(c, r) : "";
                const int row = firstRow + r;
                if (const auto number = numbers.find(text); number != numbers.end()) {
                    EXPECT_EQ(office->Content(c, row), "number") << "cell " << c << "," << row;
                    EXPECT_EQ(office->Value(c, row), number->second) << "cell " << c << "," << row;
                } else {
                    EXPECT_EQ(office->Content(c, row), text.empty() ? "empty" : "text") << "cell " << c << "," << row;
                    EXPECT_EQ(office->Text(c, row), text) << "cell " << c << "," << row;
                }
            }
        }
    }

    static automation::testing::TestOffice* office;
};

automation::testing::TestOffice* CalcExportTest::office = nullptr;

TEST_F(CalcExportTest, StartsTheOfficeAndPutsDumpsAndTheLastTableUnderEachOther) {
    ASSERT_FALSE(office->Listening());
    ExportToExcel(Table("1."));
    CountDump();
    ASSERT_TRUE(office->Listening());
    ExportToExcel(Table("2."));
    CountDump();
    ExportToExcel(Table("x"));
    ExportToExcel(Table("3."));

    EXPECT_EQ(office->DocumentCount(), 1);
    EXPECT_EQ(office->CurrentSheetName(), "Bázistranszformáció");
    ExpectBlock(Table("1."), 0);
    ExpectBlock(Table("2."), 3);
    ExpectBlock(Table("3."), 6);
    EXPECT_EQ(office->Text(0, 9), "");
}

TEST_F(CalcExportTest, ClosedWorkbookFailsOnceThenTheNextExportStartsANewOne) {
    ExportToExcel(Table("1."));
    CountDump();
    const int documents = office->DocumentCount();
    office->CloseCurrentDocument();

    EXPECT_THAT([] { ExportToExcel(Table("2.")); },
                ThrowsMessage<automation::Error>(StrEq(automation::DisconnectedText())));
    ExportToExcel(Table(""));

    EXPECT_EQ(office->DocumentCount(), documents);
    EXPECT_EQ(office->CurrentSheetName(), "Bázistranszformáció");
    ExpectBlock(Table(""), 0);
}

}  // namespace
}  // namespace bazis
