#pragma once

#include <optional>

#include "engine/exercise.h"

class QWidget;

// "Új feladat": asks for the settings of a new exercise, starting from
// offered. The rank's range follows the size and the kind of table, "Megoldható"
// is there for a linear system only, and OK waits for a largest entry the
// size and rank allow, the smallest of which it says. The settings chosen, or
// std::nullopt when the user cancels.
std::optional<bazis::ExerciseSettings> AskExerciseSettings(QWidget* parent, const bazis::ExerciseSettings& offered);
