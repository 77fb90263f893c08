#pragma once

class TForm1;

// "Segítség ehhez a cellához" (Ctrl+H), for the main grid's current cell
// while a table is being filled: the rule that computes it, written with the
// exact values of the table before ("Téglalapszabály: 5 − 2 · 3 / 6"), shown
// in a tooltip at the cell and in the status line, and the cells the rule
// uses framed in the newest history grid, which holds that table. Each
// request counts as a help. A cell the program fills itself has no rule to
// give, and beeps.
void HelpWithCurrentCell(TForm1& form);

// "A tábla kitöltése": every cell not yet right gets the program's value and
// counts as shown, which completes the step.
void FillTheTable(TForm1& form);
