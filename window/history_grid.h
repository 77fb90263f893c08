#pragma once

#include <QList>
#include <QWidget>

#include "engine/tableau.h"
#include "platform/string_grid.h"

// Keeps a table as it stood before a pivot step: a read-only grid with the
// default settings, owned by area and aligned to its bottom, so that each
// newer one stacks above the older ones. Its current cell is the step's pivot
// (pivotCol, pivotRow), so that the highlighted cell shows the choice made.
// It stays until its step is taken back.
ui::TStringGrid* AddHistoryGrid(QWidget* area, const bazis::Tableau& table, int pivotCol, int pivotRow);

// The history grids of area, oldest first.
QList<ui::TStringGrid*> HistoryGrids(const QWidget* area);

// The table as the newest grid's step left it. A new grid's step has left
// the table as the grid shows it, as a failed transformation does, until the
// step records its result.
void RecordStepResult(ui::TStringGrid* newest, const bazis::Tableau& result);

// Whether table shows exactly what the step of newest left, as far as known:
// only the newest grid keeps that result, and it is unknown once the table
// was changed between the step before and this one, as then that is what
// taking the step back loses too.
bool ShowsStepResult(const ui::TStringGrid* newest, const bazis::Tableau& table);

// Removes the newest grid of area, so that the one before it is the newest.
void RemoveNewestHistoryGrid(QWidget* area);

// Whether the tables show the same: counts and every shown cell.
bool SameShownTable(const bazis::Tableau& a, const bazis::Tableau& b);
