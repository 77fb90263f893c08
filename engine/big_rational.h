#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>

#include "engine/rational.h"

namespace bazis {

// Rational values as GMP's, for the engine's own sources.
class GmpRational {
public:
    struct Parts {
        std::int64_t num;
        std::int64_t den;
    };
    // The numerator and denominator of a value held inline.
    static std::optional<Parts> InlineParts(const Rational& value);

    static mpq_class ToMpq(const Rational& value);
    // From a value in lowest terms; held inline when it fits.
    static Rational FromMpq(mpq_class value);
};

// Whether an integer has at most kExactDigitLimit decimal digits.
bool WithinDigitLimit(const mpz_class& integer);

// 10^exponent, for an exponent ≥ 0.
mpz_class PowerOfTen(std::int64_t exponent);

}  // namespace bazis
