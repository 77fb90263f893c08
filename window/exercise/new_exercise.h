#pragma once

#include "engine/exercise.h"

class TForm1;

// Puts the exercise in place of the window's work as opening a work file
// does, once MayLeaveWork lets the work go: its table with the usual labels,
// no history, the counts set, edit mode; the exact view and the spreadsheet
// export as they were. The new work touches no file. Throws
// bazis::ExerciseError for settings it cannot meet.
void PutExercise(TForm1& form, const bazis::ExerciseSettings& settings);

// Ctrl+N, "Új feladat…": asks for the settings, offering the last ones with
// a fresh exercise number, and puts that exercise in.
void AskForExercise(TForm1& form);
