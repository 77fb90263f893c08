#pragma once

class TForm1;

// Names the window's controls for assistive tools and adds the keyboard
// shortcut of pivot mode.
void MakeAccessible(TForm1& form);
