#pragma once

class TForm1;

// Names the window's controls for assistive tools, keeps the history grids
// named by their place, and adds the keyboard shortcut of pivot mode.
void MakeAccessible(TForm1& form);
