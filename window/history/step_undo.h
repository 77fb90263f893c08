#pragma once

class TForm1;

// Ctrl+Z takes back the newest pivot step of the window: the main table gets
// back the whole table before that step, counts, labels and hidden cells
// included, and the step's history grid goes, leaving the focus it had to the
// main grid. When the table was changed since that step, it asks first; a
// step whose table is being filled in practice goes without a question, and
// the cell current before it was asked for is current again. "Visszavonás"
// in the menu bar, disabled while there is no step. An open cell editor
// keeps Ctrl+Z for its own undo. Installed once, from the form's
// constructor.
void InstallStepUndo(TForm1& form);
