// Any text either parses or fails with the conversion message; a parsed value
// formats to a text that parses back to nearly the same value, and a single
// comes back exactly, as the next pivot step reads what the last one wrote.
// The first byte picks the decimal separator.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/errors.h"
#include "engine/number_text.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRoundTrip(long double value) {
    const std::string text = bazis::FormatNumber(value);
    const long double back = bazis::ParseNumber(text);
    if (value == 0) {
        Require(text == "0" && back == 0);
        return;
    }
    const long double tolerance =
        std::fabs(value) * 1e-14L + 4 * std::numeric_limits<long double>::denorm_min();
    Require(std::fabs(back - value) <= tolerance);
    Require(bazis::FormatNumber(back) == text);
}

void CheckSingleRoundTrip(long double value) {
    float single;
    try {
        single = bazis::StoreSingle(value);
    } catch (const bazis::FloatingPointError&) {
        Require(std::fetestexcept(FE_ALL_EXCEPT) == 0);
        return;
    }
    Require(bazis::StoreSingle(bazis::ParseNumber(bazis::FormatNumber(single))) == single);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bazis::SetDecimalSeparator(data[0] & 1 ? ',' : '.');
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    long double value;
    try {
        value = bazis::ParseNumber(text);
    } catch (const bazis::ConversionError& e) {
        Require(e.Message() == "'" + text + "' is not a valid floating point value");
        Require(std::fetestexcept(FE_ALL_EXCEPT) == 0);
        return 0;
    }
    Require(std::isfinite(value));
    CheckRoundTrip(value);
    CheckSingleRoundTrip(value);
    return 0;
}
