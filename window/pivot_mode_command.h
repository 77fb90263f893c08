#pragma once

class TForm1;

// "Főelem-választás" (Ctrl+M) in the menu bar switches pivot mode as a click
// on SpeedButton1 does, anywhere in the window, leaving the focus where it
// is; its check mark is the mode. The button's tooltip names the key.
void InstallPivotModeCommand(TForm1& form);
