// The spreadsheet export's handlers: the block counter starts with the window,
// and Button2 writes the current table where the next dump would go.
#include "export/excel_export.h"
#include "window/form1.h"

void TForm1::FormCreate() { bazis::ResetDumps(); }

void TForm1::Button2Click() { bazis::ExportToExcel(StringGrid1->Table()); }
