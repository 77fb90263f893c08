#pragma once

class TForm1;

// Exercises on demand: "Új feladat…" (Ctrl+N) as a window command, and the
// exercise's name in the status line. Installed once, from the form's
// constructor; the session offers its first settings, and the new window's
// work is no exercise.
void InstallExercises(TForm1& form);
