#pragma once

namespace bazis {

// The floating-point fault policy. Exceptions stay masked; an operation clears
// the status flags when it starts and reads them after the values it
// computes. Division by zero, invalid operation and overflow are faults;
// underflow, denormals and inexact results are not.

void ClearFloatingPointFlags();

bool FloatingPointFaultRaised();

// Throws FloatingPointError for a fault raised since the last clear, after
// clearing the flags so that the next operation starts clean.
void ThrowOnFloatingPointFault();

// Rounds to single; an overflow only raises its flag. The volatile store keeps
// the rounding from being dropped or moved past a later reading of the flags.
inline float NarrowToSingle(long double value) {
    volatile float single = static_cast<float>(value);
    return single;
}

// Rounds to single and checks the faults of everything computed so far,
// overflow of the rounding included.
inline float RoundToSingle(long double value) {
    const float single = NarrowToSingle(value);
    ThrowOnFloatingPointFault();
    return single;
}

}  // namespace bazis
