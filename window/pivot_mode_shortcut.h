#pragma once

class TForm1;

// Ctrl+M anywhere in the window switches pivot mode as a click on SpeedButton1
// does, leaving the focus where it is; the button's tooltip names the key.
void InstallPivotModeShortcut(TForm1& form);
