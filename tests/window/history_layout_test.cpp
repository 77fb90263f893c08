#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/client_content.h"
#include "tests/window/pivot_window_fixture.h"

namespace {

using testing_support::ClickSpinDown;
using testing_support::ClickSpinUp;
using ::testing::IsEmpty;

constexpr int kPanel = 241;
constexpr int kFooter = 17;
constexpr int kGrid = 120;
constexpr int kClientHeight = 564;

// One basis row, one vector: every step there is accepted once the row label
// is back in its "e" form, which a count change does without an attempt.
class HistoryLayout : public testing_support::PivotWindowTest {
protected:
    void SetUp() override {
        PivotWindowTest::SetUp();
        Enter(1, 1, "5");
        SwitchPivotMode();
        designed = form->size();
    }

    void Step() {
        const auto before = History().size();
        ASSERT_THAT(boxes.TextsDuring([this] {
            ClickSpinUp(form->SpinEdit1);
            ClickSpinDown(form->SpinEdit1);
            ClickCell(1, 1);
        }),
                    IsEmpty());
        ASSERT_EQ(History().size(), before + 1);
    }

    ui::ClientScroller* Scroller() const { return testing_support::ClientView(*form); }
    QScrollBar* Vertical() const { return Scroller()->verticalScrollBar(); }

    QRect Placed(const QWidget* control) const { return testing_support::InContent(*form, control); }
    int Top(const QWidget* control) const { return Placed(control).top(); }

    // Newest grid first, each directly above the older one, the footer under
    // the oldest; scrolled, Panel1 at the top and the newest under it.
    void ExpectStacked() {
        const auto grids = History();
        const int content = kPanel + kFooter + kGrid * static_cast<int>(grids.size());
        const bool scrolls = content > kClientHeight;
        const int height = scrolls ? content : kClientHeight;
        SCOPED_TRACE(testing::Message() << grids.size() << " grids, scrolled by " << Vertical()->value());
        EXPECT_EQ(Vertical()->isVisible(), scrolls);
        EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
        EXPECT_EQ(form->size(), designed);
        EXPECT_EQ(testing_support::LaidOutHeight(*form), height);
        EXPECT_EQ(form->ClientArea()->width(), Scroller()->viewport()->width());
        EXPECT_EQ(Top(form->Panel1), 0);
        EXPECT_EQ(Top(form->StaticText3), height - kFooter);
        int below = height - kFooter;
        for (const ui::TStringGrid* grid : grids) {
            EXPECT_EQ(Placed(grid), QRect(0, below - kGrid, form->ClientArea()->width(), kGrid));
            below -= kGrid;
        }
        EXPECT_GE(below, kPanel);
    }

    QSize designed;
};

TEST_F(HistoryLayout, WhileTheHistoryFitsTheFooterStaysLowestWithAGapUnderThePanel) {
    Step();
    EXPECT_EQ(Top(History()[0]), 427);
    ExpectStacked();
    Step();
    EXPECT_EQ(Top(History()[1]), 307);
    EXPECT_EQ(Top(History()[0]), 427);
    EXPECT_EQ(Top(form->StaticText3), 547);
    ExpectStacked();
}

TEST_F(HistoryLayout, TheThirdGridMakesTheWholeWindowScrollWithTheNewestUnderThePanel) {
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(Vertical()->isVisible());
    EXPECT_EQ(Vertical()->value(), 0);
    EXPECT_EQ(Vertical()->maximum(), 618 - kClientHeight);
    EXPECT_EQ(Top(History()[2]), 241);
    EXPECT_EQ(Top(History()[1]), 361);
    EXPECT_EQ(Top(History()[0]), 481);
    EXPECT_EQ(Top(form->StaticText3), 601);
    ExpectStacked();

    // Panel1 scrolls with the rest.
    Vertical()->setValue(Vertical()->maximum());
    EXPECT_EQ(form->Panel1->mapTo(testing_support::ClientView(*form), QPoint(0, 0)).y(), -Vertical()->maximum());
}

// Wherever the window is scrolled to, a new grid goes directly under the panel
// and the view stays where it was.
TEST_F(HistoryLayout, ManyGridsKeepTheirOrderWhateverTheScrollPosition) {
    for (int i = 0; i < 6; ++i) Step();
    for (const int scrolled : {kPanel + 60, 0, 1000, 130, kPanel + 1}) {
        Vertical()->setValue(scrolled);
        const int at = Vertical()->value();
        Step();
        ExpectStacked();
        EXPECT_EQ(Vertical()->value(), at);
    }
    EXPECT_EQ(History().size(), 11);
}

// Each Ctrl+Z leaves the layout as if its grid had never been added.
TEST_F(HistoryLayout, TakingStepsBackLaysTheWindowOutAsBeforeThem) {
    for (int i = 0; i < 3; ++i) Step();
    const auto grids = History();
    Vertical()->setValue(Vertical()->maximum());
    // Each step here changed the table before it, so the older ones ask.
    boxes.AnswerWith("Igen");
    for (int left = 2; left >= 0; --left) {
        boxes.During([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); });
        ASSERT_EQ(History(), grids.mid(0, left));
        ExpectStacked();
    }
    EXPECT_EQ(Vertical()->value(), 0);
    EXPECT_EQ(Top(form->StaticText3), kClientHeight - kFooter);
}

}  // namespace
