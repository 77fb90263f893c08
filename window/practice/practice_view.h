#pragma once

#include <functional>

#include "platform/grid/cell_view.h"
#include "window/practice/practice_table.h"

// How the main grid shows a table being filled: each data cell as the
// practice has it (what was typed, as typed, or the program's text where it
// filled the cell), a right one on a light green ground, a wrong one on a
// light red ground inside a red frame, which tells it without colour too;
// the note "Jó." or "Nem jó.", none on an empty or given cell. Only the cells
// to fill take typing; a text typed or cleared there goes to the practice,
// and then committed runs. The grid's own table is not changed.
class PracticeView : public ui::CellView {
public:
    PracticeView(PracticeTable& practice, std::function<void()> committed);

    std::string Shown(const bazis::Tableau& table, int col, int row) const override;
    std::string Note(const bazis::Tableau& table, int col, int row) const override;
    void Enter(bazis::Tableau& table, int col, int row, const std::string& text) const override;
    bool Elides() const override { return false; }
    ui::CellLook Look(const bazis::Tableau& table, int col, int row) const override;
    bool Editable(const bazis::Tableau& table, int col, int row) const override;

private:
    PracticeTable& practice_;
    std::function<void()> committed_;
};
