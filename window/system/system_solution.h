#pragma once

class TForm1;

// Ctrl+L, and "Egyenletrendszer megoldása" in every grid's context menu, read
// the main table as a linear system (its last column the right-hand side) and
// say in a box captioned "Egyenletrendszer" whether it can be solved and
// every solution, exactly: with the information icon for an answer, with the
// exclamation icon when the table cannot be read yet. What is being typed
// into a cell is kept in the cell first. Installed once, from the form's
// constructor.
void InstallSystemSolution(TForm1& form);
