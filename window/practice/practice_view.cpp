/*
 * Adapts the practice table to the grid's cell view. Each call reads or writes Practice's cell at
 * the same grid coordinates and ignores the grid's own table, so the grid shows the student's
 * texts while its table stays unchanged.
 */
#include "window/practice/practice_view.h"

#include <utility>

namespace {

using State = PracticeTable::CellState;

// Light enough under black text; the wrong cell's frame is dark enough to
// stand out on any ground.
const QColor kRightGround(0xC6, 0xEF, 0xCE);
const QColor kWrongGround(0xFF, 0xC7, 0xCE);
const QColor kWrongFrame(0xC0, 0x00, 0x00);

}  // namespace

PracticeView::PracticeView(PracticeTable& practice, std::function<void()> committed)
    : practice_(practice), committed_(std::move(committed)) {}

std::string PracticeView::Shown(const bazis::Tableau&, int col, int row) const { return practice_.Text({col, row}); }

std::string PracticeView::Note(const bazis::Tableau&, int col, int row) const {
    switch (practice_.State({col, row})) {
        case State::Right: return "Jó.";
        case State::Wrong: return "Nem jó.";
        default: return {};
    }
}

void PracticeView::Enter(bazis::Tableau&, int col, int row, const std::string& text) const {
    // The practice judges the text before the callback runs, so the callback already sees the new
    // state and the new remaining count.
    practice_.Commit({col, row}, text);
    committed_();
}

ui::CellLook PracticeView::Look(const bazis::Tableau&, int col, int row) const {
    switch (practice_.State({col, row})) {
        // A right cell changes only its ground; the default QColor leaves its frame unset.
        case State::Right: return {kRightGround, QColor()};
        case State::Wrong: return {kWrongGround, kWrongFrame};
        default: return {};
    }
}

bool PracticeView::Editable(const bazis::Tableau&, int col, int row) const { return practice_.Takes({col, row}); }
