// The spin edits set how many basis rows and vectors the table has.
#include "engine/tableau.h"
#include "window/form1.h"

void TForm1::SpinEdit1Change() {
    StringGrid1->EditTable([this](bazis::Tableau& table) { bazis::ChangeRowCount(table, SpinEdit1->Value()); });
}

void TForm1::SpinEdit2Change() {
    StringGrid1->EditTable([this](bazis::Tableau& table) { bazis::ChangeColCount(table, SpinEdit2->Value()); });
}
