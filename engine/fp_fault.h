#pragma once

namespace bazis {

// The floating-point fault policy. Exceptions stay masked; an operation clears
// the status flags when it starts and tests them after each value it
// computes. Division by zero, invalid operation and overflow are faults;
// underflow, denormals and inexact results are not.

void ClearFloatingPointFlags();

// Throws FloatingPointError for a fault raised since the last clear, after
// clearing the flags so that the next operation starts clean.
void ThrowOnFloatingPointFault();

// Rounds to single and checks the faults of everything computed so far,
// overflow of the rounding included.
float RoundToSingle(long double value);

}  // namespace bazis
