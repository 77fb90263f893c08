#pragma once

#include <QColor>

#include <string>

#include "engine/tableau.h"

namespace ui {

// How a data cell stands out from the others: a ground of its own and a
// frame two pixels wide inside it, each where its colour is valid.
struct CellLook {
    QColor ground;
    QColor frame;
};

// How a grid shows its data cells and takes what is typed into them, where
// that is other than their stored texts. A grid given one asks it for the
// text each data cell shows (its cell editor starting from that text, a copy
// taking it), for a note on the cell (its tooltip and its description for
// assistive tools) and what a typed text does to the cell. The labels are
// always shown as stored. A grid without one shows and takes the stored
// texts, without notes.
class CellView {
public:
    virtual ~CellView() = default;

    // What the data cell (col, row) of table shows.
    virtual std::string Shown(const bazis::Tableau& table, int col, int row) const = 0;
    // A line about the data cell, or an empty text when there is nothing to add.
    virtual std::string Note(const bazis::Tableau& table, int col, int row) const = 0;
    // Gives the data cell a text typed or pasted into it. It may throw, and
    // then leaves table as it was.
    virtual void Enter(bazis::Tableau& table, int col, int row, const std::string& text) const = 0;
    // Whether a shown text wider than its cell ends in "…", rather than being
    // cut off at the cell's edge.
    virtual bool Elides() const = 0;
    // How the data cell stands out; by default it looks as every cell does.
    virtual CellLook Look(const bazis::Tableau& table, int col, int row) const;
    // Whether the data cell takes typing while its grid allows editing; by
    // default every one does.
    virtual bool Editable(const bazis::Tableau& table, int col, int row) const;
};

}  // namespace ui
