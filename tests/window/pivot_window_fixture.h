#pragma once

#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "platform/grid/string_grid.h"
#include "tests/platform/controls/spin_arrow.h"
#include "tests/window/box_watcher.h"
#include "tests/window/main_window_fixture.h"
#include "window/history/step_history.h"

namespace testing_support {

// Rows of cell texts, labels included: row 0 holds the column labels.
using Texts = std::vector<std::vector<std::string>>;

inline Texts TextsOf(const ui::TStringGrid* grid) {
    Texts texts(grid->RowCount());
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) texts[r].push_back(grid->Cells(c, r));
    return texts;
}

// What a grid shows, labels included, row by row.
inline Texts ShownTexts(const ui::TStringGrid* grid) {
    Texts texts(grid->RowCount());
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) texts[r].push_back(grid->ShownText(c, r));
    return texts;
}

// The main window with a table sized and typed in as a user does, and the
// boxes of every attempt closed and kept.
class PivotWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        bazis::SetDecimalSeparator(',');
    }

    // Sizes the table with the spin edits' arrows and types the numbers in;
    // an empty text leaves its cell empty.
    void TypeTable(const std::vector<std::vector<const char*>>& rows) {
        for (std::size_t r = 1; r < rows.size(); ++r) ClickSpinUp(form->SpinEdit1);
        for (std::size_t c = 1; c < rows.front().size(); ++c) ClickSpinUp(form->SpinEdit2);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (*rows[r][c]) Enter(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
    }

    void SwitchPivotMode() { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton); }

    // The history grids, oldest first.
    static QList<ui::TStringGrid*> History() {
        QList<ui::TStringGrid*> grids;
        for (const StepHistory::Step& step : Steps) grids.append(step.grid);
        return grids;
    }

    QStringList BoxesOfClick(int col, int row) {
        return boxes.TextsDuring([&] { ClickCell(col, row); });
    }

    // A 3 × 3 exercise as in a lesson: a cell hidden by a lowered row count,
    // a step that failed on a text that is no number, then, mended, two
    // steps whose cells have fractions as exact values; in pivot mode.
    void TakeLessonSteps() {
        TypeTable({{"3", "3", "5"}, {"2", "6", "5"}, {"15", "27", "x"}});
        ClickSpinUp(form->SpinEdit1);
        Enter(2, 4, "-7,5");
        ClickSpinDown(form->SpinEdit1);
        SwitchPivotMode();
        ASSERT_THAT(BoxesOfClick(1, 1), ::testing::ElementsAre("'x' is not a valid floating point value."));
        SwitchPivotMode();
        Enter(3, 3, "30");
        SwitchPivotMode();
        ASSERT_THAT(BoxesOfClick(1, 1), ::testing::IsEmpty());
        ASSERT_THAT(BoxesOfClick(2, 2), ::testing::IsEmpty());
        ASSERT_EQ(Steps.Count(), 3);
    }

    BoxWatcher boxes;
};

}  // namespace testing_support
