#include "engine/exact_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/big_rational.h"
#include "engine/errors.h"
#include "engine/fp_fault.h"
#include "engine/number_scan.h"
#include "engine/number_text.h"

namespace bazis {

namespace {

constexpr int kInlineDigits = 18;

constexpr std::array<std::int64_t, kInlineDigits + 1> kPowersOfTen = [] {
    std::array<std::int64_t, kInlineDigits + 1> powers{};
    powers[0] = 1;
    for (int k = 1; k <= kInlineDigits; ++k) powers[k] = powers[k - 1] * 10;
    return powers;
}();

// A denominator that keeps 2^k of it has more than kExactDigitLimit digits
// from this k on: 2^3322 > 10^1000 > 2^3321.
constexpr std::int64_t kDenominatorBitsBeyondLimit = 3322;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Rational> Kept(const mpq_class& value) {
    if (!WithinDigitLimit(value.get_num()) || !WithinDigitLimit(value.get_den())) return std::nullopt;
    return GmpRational::FromMpq(value);
}

// The mantissa's digits: the integer part's, then the fraction's.
class MantissaDigits {
public:
    explicit MantissaDigits(const ScannedNumber& number)
        : integer_(number.integerDigits), fraction_(number.fractionDigits) {}

    std::size_t Size() const { return integer_.size() + fraction_.size(); }
    char operator[](std::size_t k) const { return k < integer_.size() ? integer_[k] : fraction_[k - integer_.size()]; }

    std::string Text(std::size_t first, std::size_t last) const {
        std::string text;
        text.reserve(last - first);
        for (std::size_t k = first; k < last; ++k) text += (*this)[k];
        return text;
    }

private:
    std::string_view integer_;
    std::string_view fraction_;
};

// ±digits × 10^(exponent − fraction digits), with the trailing zeros of the
// digits taken into the power, so that the digits left end in a nonzero one.
std::optional<Rational> DecimalValue(const ScannedNumber& number) {
    const MantissaDigits digits(number);
    std::size_t first = 0;
    std::size_t last = digits.Size();
    while (first < last && digits[first] == '0') ++first;
    if (first == last) return Rational();
    while (digits[last - 1] == '0') --last;
    const auto count = static_cast<std::int64_t>(last - first);
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size()) +
                               static_cast<std::int64_t>(digits.Size() - last);

    if (count <= kInlineDigits && (scale >= 0 ? count + scale <= kInlineDigits : scale >= -kInlineDigits)) {
        std::int64_t mantissa = 0;
        for (std::size_t k = first; k < last; ++k) mantissa = mantissa * 10 + (digits[k] - '0');
        const Rational magnitude =
            scale >= 0 ? Rational(mantissa * kPowersOfTen[scale]) : Rational(mantissa) / kPowersOfTen[-scale];
        return number.negative ? -magnitude : magnitude;
    }
    // Known to pass the limit without the arithmetic: an integer of
    // count + scale digits, or a denominator that keeps at least 2^−scale of
    // 10^−scale, since digits ending in a nonzero one cannot hold both a
    // factor 2 and a factor 5.
    if (scale >= 0 ? count + scale > kExactDigitLimit : -scale >= kDenominatorBitsBeyondLimit) return std::nullopt;
    const mpz_class mantissa(digits.Text(first, last), 10);
    mpq_class value = scale >= 0 ? mpq_class(mantissa * PowerOfTen(scale)) : mpq_class(mantissa, PowerOfTen(-scale));
    value.canonicalize();
    if (number.negative) value = -value;
    return Kept(value);
}

std::string DecimalText(std::int64_t integer) {
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, integer).ptr);
}

Rational IntegerValue(std::string_view digits) {
    if (digits.size() <= kInlineDigits) {
        std::int64_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    return GmpRational::FromMpq(mpq_class(mpz_class(std::string(digits), 10)));
}

// |value| = num / den as q × 2^−shift, q of 64 bits with its last bit set
// when the division was inexact. Rounding to odd at 64 bits keeps the single
// rounded from it the nearest one, denormals included.
long double RoundedToOdd(const mpz_class& num, const mpz_class& den) {
    long shift = 64 - static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) +
                 static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    mpz_class dividend = num;
    mpz_class divisor = den;
    if (shift >= 0) {
        dividend <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        divisor <<= static_cast<mp_bitcnt_t>(-shift);
    }
    mpz_class quotient, remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(), divisor.get_mpz_t());
    // 2^63 ≤ quotient < 2^65.
    bool inexact = remainder != 0;
    if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
        inexact = inexact || mpz_odd_p(quotient.get_mpz_t());
        quotient >>= 1;
        --shift;
    }
    const std::uint64_t bits = quotient.get_ui() | (inexact ? 1U : 0U);
    return std::ldexp(static_cast<long double>(bits), static_cast<int>(-shift));
}

}  // namespace

std::optional<Rational> ExactValueOfText(std::string_view text) {
    const std::optional<ScannedNumber> number = ScanNumber(text, DecimalSeparator());
    if (!number) return std::nullopt;
    return DecimalValue(*number);
}

std::optional<Rational> ReadFraction(std::string_view text) {
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    };
    const auto at = [&](char c) { return pos < text.size() && text[pos] == c; };
    const auto readDigits = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        return text.substr(start, pos - start);
    };
    skipBlanks();
    const bool negative = at('-');
    if (negative || at('+')) ++pos;
    const std::string_view numerator = readDigits();
    skipBlanks();
    if (numerator.empty() || !at('/')) return std::nullopt;
    ++pos;
    skipBlanks();
    const std::string_view denominator = readDigits();
    skipBlanks();
    if (denominator.empty() || pos != text.size()) return std::nullopt;

    const Rational divisor = IntegerValue(denominator);
    if (divisor.IsZero()) return std::nullopt;
    const Rational value = IntegerValue(numerator) / divisor;
    if (!WithinDigitLimit(value)) return std::nullopt;
    return negative ? -value : value;
}

std::string FractionText(const Rational& value) {
    if (const auto parts = GmpRational::InlineParts(value)) {
        std::string text = DecimalText(parts->num);
        if (parts->den != 1) text += '/' + DecimalText(parts->den);
        return text;
    }
    return GmpRational::ToMpq(value).get_str();
}

float NearestSingle(const Rational& value) {
    if (value.IsZero()) return 0;
    const mpq_class exact = GmpRational::ToMpq(value);
    const mpz_class magnitude = abs(exact.get_num());
    const long double rounded = RoundedToOdd(magnitude, exact.get_den());
    // Beyond the extended range, where no overflow flag would tell.
    if (std::isinf(rounded)) throw FloatingPointError(kOverflowMessage);
    return StoreSingle(value.Sign() < 0 ? -rounded : rounded);
}

std::string NearestSingleText(const Rational& value) { return FormatNumber(NearestSingle(value)); }

}  // namespace bazis
