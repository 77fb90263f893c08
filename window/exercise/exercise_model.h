#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/exercise.h"
#include "engine/tableau.h"

class TForm1;

// The exercises of the session: the settings "Új feladat" offers next, and
// the generated exercise the window's work started from, if it did.
class ExerciseModel {
public:
    // The settings asked for last in the session; at first 3 × 4 of rank 2,
    // the largest entry 9.
    const bazis::ExerciseSettings& Offered() const { return offered_; }
    void Remember(const bazis::ExerciseSettings& settings) { offered_ = settings; }

    // The work now starts from the exercise, or from no exercise; its table
    // is generated again from its settings. Called once the work is shown.
    void Start(const std::optional<bazis::ExerciseSettings>& exercise);

    // Runs after every Start.
    void OnStart(std::function<void()> started) { started_ = std::move(started); }

    // The exercise, while the work's starting table is still its table.
    std::optional<bazis::ExerciseSettings> Of(const bazis::Tableau& startingTable) const;

    // The session starts anew: no exercise, the first settings offered.
    void Reset() { *this = ExerciseModel(); }

private:
    bazis::ExerciseSettings offered_;
    std::optional<bazis::ExerciseSettings> current_;
    bazis::Tableau table_;
    std::function<void()> started_;
};

// The exercises of the one main window.
extern ExerciseModel Exercises;

// The exercise the window's work is: it started from one, and the table it
// started from (the one before the first step, or the main table while there
// is no step) is still the exercise's, whatever the steps did since. Typing
// into that table makes the work another; typing the numbers back makes it
// the exercise again.
std::optional<bazis::ExerciseSettings> ExerciseOfWork(const TForm1& form);
