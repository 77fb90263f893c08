#pragma once

#include <QStringList>

#include "engine/exercise.h"

class TForm1;

// Whether the command line asks for an exercise: one of its options is there.
bool AsksForExercise(const QStringList& arguments);

// The exercise the command line asks for, as a teacher writes it on a sheet:
// bazis --feladat 48213 --meret 3x4 --rang 2 [--max 9] [--egyenletrendszer]
// [--megoldhato igen|nem]. The size counts every column, the right-hand
// side's too; an option's value may also follow it after "=". Anything else
// throws bazis::ExerciseError with the text of its box, which names the
// option and the values it takes.
bazis::ExerciseSettings ExerciseOfCommandLine(const QStringList& arguments);

// Opens the window with the exercise the command line asks for, or else
// with the file it names (see OpenFileOfCommandLine). A command line that
// asks for no valid exercise leaves the window's first table as it is, and
// its box is shown once the window runs.
void StartFromCommandLine(TForm1& form, const QStringList& arguments);
