#pragma once

class TForm1;

// The status line names the exercise the window's work is ("Feladat 48213:
// 3 × 4, rang 2", see bazis::ExerciseName), and says nothing for other
// work; it follows every change of the main table. Installed once, before
// the window is first shown.
void InstallExerciseNameLabel(TForm1& form);
