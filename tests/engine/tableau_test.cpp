#include "engine/tableau.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bazis {
namespace {

TEST(Tableau, StartsTwoByTwoAndEmpty) {
    Tableau t;
    EXPECT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.ColCount(), 2);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_EQ(t.Cell(c, r), "");
}

TEST(Tableau, FullSizeLabels) {
    Tableau t;
    ChangeRowCount(t, 15);
    ChangeColCount(t, 15);
    EXPECT_EQ(t.RowCount(), 16);
    EXPECT_EQ(t.ColCount(), 16);
    EXPECT_EQ(t.Cell(0, 1), "e1");
    EXPECT_EQ(t.Cell(0, 15), "e15");
    EXPECT_EQ(t.Cell(1, 0), "a");
    EXPECT_EQ(t.Cell(15, 0), "o");
    EXPECT_EQ(t.Cell(0, 0), "");
}

TEST(Tableau, RowCountChangeLabelsRowsOnly) {
    Tableau t;
    ChangeRowCount(t, 2);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Cell(0, 1), "e1");
    EXPECT_EQ(t.Cell(0, 2), "e2");
    EXPECT_EQ(t.Cell(1, 0), "");
}

TEST(Tableau, HiddenTextsComeBackWithLabelReset) {
    Tableau t;
    ChangeRowCount(t, 2);
    ChangeColCount(t, 1);
    t.SetCell(1, 2, "3,5");
    t.SetCell(0, 2, "a");
    ChangeRowCount(t, 1);
    EXPECT_EQ(t.RowCount(), 2);
    ChangeRowCount(t, 2);
    EXPECT_EQ(t.Cell(1, 2), "3,5");
    EXPECT_EQ(t.Cell(0, 2), "e2");
}

TEST(Tableau, RowCountChangeUndoesPivotRelabel) {
    Tableau t;
    ChangeRowCount(t, 2);
    ChangeColCount(t, 2);
    t.SetCell(0, 1, "b");
    ChangeRowCount(t, 2);
    EXPECT_EQ(t.Cell(0, 1), "e1");
}

TEST(Tableau, CopyTakesCountsAndShownCells) {
    Tableau source;
    ChangeRowCount(source, 2);
    ChangeColCount(source, 3);
    source.SetCell(3, 2, "7");
    source.SetCell(5, 5, "hidden");
    Tableau copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.RowCount(), 3);
    EXPECT_EQ(copy.ColCount(), 4);
    EXPECT_EQ(copy.Cell(3, 2), "7");
    EXPECT_EQ(copy.Cell(0, 2), "e2");
    EXPECT_EQ(copy.Cell(3, 0), "c");
    EXPECT_EQ(copy.Cell(5, 5), "");
}

TEST(Tableau, RefusesAddressesAndCountsOutsideItsStore) {
    Tableau t;
    EXPECT_THROW(t.Cell(16, 0), std::out_of_range);
    EXPECT_THROW(t.Cell(0, -1), std::out_of_range);
    EXPECT_THROW(t.SetRowCount(17), std::out_of_range);
    EXPECT_THROW(t.SetColCount(0), std::out_of_range);
    EXPECT_EQ(t.RowCount(), 2);
}

}  // namespace
}  // namespace bazis
