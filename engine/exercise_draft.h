#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/exercise.h"
#include "engine/exercise_random.h"

namespace bazis {

// The data rows of an exercise, each as long as the table is wide.
using ExerciseRows = std::vector<std::vector<std::int64_t>>;

// One attempt at the exercise the settings ask for (within their ranges),
// drawn from random: its rows, or std::nullopt when the draws ran into a
// corner where no row could be told apart from the others or kept its zeros
// few. The rank, the pivot path and the bounds on it hold by construction.
std::optional<ExerciseRows> DraftExercise(const ExerciseSettings& settings, ExerciseRandom& random);

}  // namespace bazis
