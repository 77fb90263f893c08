#pragma once

class TForm1;

// The help in a window of its own beside the main window, not modal: one for
// the window, which a new request brings to the front with the page asked
// for. Escape closes it.

// "Használat": the usage, as the README's Hungarian section gives it.
void ShowUsage(TForm1& form);

// "Billentyűk": the key of every command of the menu bar, menu by menu, as
// the commands have them now.
void ShowKeys(TForm1& form);
