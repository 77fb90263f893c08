// Pivot mode is the look of SpeedButton1: flat while choosing a cell performs a
// pivot step, raised while cells can be typed into.
#include "window/form1.h"
#include "window/work_changes.h"

void TForm1::SpeedButton1Click() {
    SpeedButton1->SetFlat(!SpeedButton1->Flat());
    StringGrid1->SetOptions(SpeedButton1->Flat() ? kPivotModeOptions : kEditModeOptions);
    StringGrid1->SetEditorMode(false);
    StringGrid1->Refresh();
    NoteWorkChange();
}
