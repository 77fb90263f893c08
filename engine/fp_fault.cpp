#include "engine/fp_fault.h"

#include <cfenv>

#include "engine/errors.h"

namespace bazis {

namespace {

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

[[noreturn]] void ThrowFault(int raised) {
    ClearFloatingPointFlags();
    if (raised & FE_INVALID) throw FloatingPointError("Invalid floating point operation");
    if (raised & FE_DIVBYZERO) throw FloatingPointError("Floating point division by zero");
    throw FloatingPointError("Floating point overflow");
}

}  // namespace

void ClearFloatingPointFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

void ThrowOnFloatingPointFault() {
    if (const int raised = std::fetestexcept(kFaults)) ThrowFault(raised);
}

float RoundToSingle(long double value) {
    // The store must happen, and happen before the flags are read.
    volatile float single = static_cast<float>(value);
    ThrowOnFloatingPointFault();
    return single;
}

}  // namespace bazis
