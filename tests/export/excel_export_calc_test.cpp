#include "export/excel_export.h"

#include "platform/automation/calc/calc_server.h"
#include "platform/automation/error.h"
#include "tests/platform/automation/test_office.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bazis {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Two basis rows, three vectors, with accents and a text that looks like a
// formula.
Tableau Table(const std::string& corner) {
    Tableau table;
    ChangeRowCount(table, 2);
    ChangeColCount(table, 3);
    const char* cells[2][3] = {{"1,5", "-2/3", "=a+b"}, {"0", "ő", "1E10"}};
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
    }
    void TearDown() override {
        ReleaseExcel();
        automation::Uninitialize();
    }

    // The block of a table starting at sheet row firstRow (from 0), with the
    // empty column to its right.
    void ExpectBlock(const Tableau& table, int firstRow) {
        for (int r = 0; r < table.RowCount(); ++r) {
            for (int c = 0; c <= table.ColCount(); ++c) {
                const std::string expected = c < table.ColCount() ? table.Cell(c, r) : "";
                EXPECT_EQ(office->Text(c, firstRow + r), expected) << "cell " << c << "," << firstRow + r;
                EXPECT_TRUE(office->IsTextOrEmpty(c, firstRow + r)) << "cell " << c << "," << firstRow + r;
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
    ExportToExcel(Table("3."));

    EXPECT_EQ(office->DocumentCount(), documents);
    EXPECT_EQ(office->CurrentSheetName(), "Bázistranszformáció");
    ExpectBlock(Table("3."), 0);
}

}  // namespace
}  // namespace bazis
