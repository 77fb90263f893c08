#pragma once

#include <QWidget>

#include "engine/tableau.h"
#include "platform/string_grid.h"

// Keeps a table as it stood before a pivot step: a read-only grid with the
// default settings, owned by area and aligned to its bottom, so that each
// newer one stacks above the older ones. It stays as long as the area.
ui::TStringGrid* AddHistoryGrid(QWidget* area, const bazis::Tableau& table);
