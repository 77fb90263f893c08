#pragma once

class TForm1;

// Lets a block of texts from the clipboard into the main grid in edit mode.
void InstallTablePaste(TForm1& form);
