#include "engine/practice_answer.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>

#include "engine/big_rational.h"
#include "engine/exact_text.h"
#include "engine/number_scan.h"
#include "engine/number_text.h"

namespace bazis {

namespace {

// Fewer decimals than this only count when the value is exact: a single
// decimal is too coarse to show that the value was worked out.
constexpr std::int64_t kFewestRoundedDecimals = 2;

// Whether given, a decimal of the given number of decimals, is exact
// rounded half away from zero to them.
bool IsRounded(const Rational& given, const Rational& exact, std::int64_t decimals) {
    const mpq_class value = GmpRational::ToMpq(given);
    const mpq_class target = GmpRational::ToMpq(exact);
    const mpz_class scale = PowerOfTen(decimals);
    // |exact| × 10^decimals rounded half away from zero: ⌊(2 |n| 10^d + m) / 2m⌋.
    const mpz_class twice = 2 * target.get_den();
    const mpz_class rounded = (2 * abs(target.get_num()) * scale + target.get_den()) / twice;
    // given × 10^decimals is an integer, as given has that many decimals.
    const mpz_class digits = abs(value.get_num()) * scale / value.get_den();
    if (digits != rounded) return false;
    return rounded == 0 || given.Sign() == exact.Sign();
}

}  // namespace

bool IsRightAnswer(std::string_view text, const Rational& exact) {
    if (const std::optional<Rational> fraction = ReadFraction(text)) return *fraction == exact;
    const std::optional<ScannedNumber> number = ScanNumber(text, DecimalSeparator());
    if (!number) return false;
    const std::optional<Rational> value = ExactValueOfText(text);
    if (!value) return false;
    if (*value == exact) return true;
    const std::int64_t decimals = static_cast<std::int64_t>(number->fractionDigits.size()) - number->exponent;
    return decimals >= kFewestRoundedDecimals && IsRounded(*value, exact, decimals);
}

}  // namespace bazis
