#include "engine/number_text.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/errors.h"
#include "engine/fp_fault.h"
#include "engine/power_of_ten.h"

namespace bazis {

namespace {

std::atomic<char> separator{'.'};

constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
constexpr std::uint64_t kTenTo15 = 10 * kTenTo14;
constexpr std::uint64_t kTenTo17 = 100 * kTenTo15;
constexpr std::uint64_t kTenTo18 = 10 * kTenTo17;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void FailConversion(std::string_view text) {
    // A failed parse may have overflowed; the next operation must start clean.
    ClearFloatingPointFlags();
    throw ConversionError(std::string(text));
}

// Scans the text by the number grammar: blanks, sign, mantissa, exponent,
// blanks. Digits accumulate as value × 10 + digit, each step rounded to
// extended.
class NumberScanner {
public:
    NumberScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    long double Parse() {
        SkipBlanks();
        const bool negative = SkipSign();
        const std::size_t mantissaStart = pos_;
        AccumulateDigits();
        if (At(separator_)) {
            ++pos_;
            fractionDigits_ = static_cast<std::int64_t>(AccumulateDigits());
        }
        if (pos_ == mantissaStart) FailConversion(text_);
        const int exponent = ReadExponent();
        SkipBlanks();
        if (pos_ != text_.size()) FailConversion(text_);
        // Too many digits overflow the accumulation, whatever the exponent.
        if (std::isinf(mantissa_)) FailConversion(text_);
        const long double magnitude = ScaleByPowerOfTen(mantissa_, exponent - fractionDigits_);
        if (!std::isfinite(magnitude)) FailConversion(text_);
        return negative ? -magnitude : magnitude;
    }

private:
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtDigit() const { return pos_ < text_.size() && IsDigit(text_[pos_]); }
    int Digit() { return text_[pos_++] - '0'; }

    void SkipBlanks() {
        while (At(' ')) ++pos_;
    }

    bool SkipSign() {
        if (At('-')) {
            ++pos_;
            return true;
        }
        if (At('+')) ++pos_;
        return false;
    }

    std::size_t AccumulateDigits() {
        const std::size_t start = pos_;
        while (AtDigit()) {
            mantissa_ *= 10;
            mantissa_ += Digit();
        }
        return pos_ - start;
    }

    // Reads exponent digits only while the unsigned exponent is below 500, so
    // it stays below 5000; a digit left over fails the text at the end check.
    int ReadExponent() {
        if (!At('E') && !At('e')) return 0;
        ++pos_;
        const bool negative = SkipSign();
        int exponent = 0;
        while (AtDigit() && exponent < 500) exponent = exponent * 10 + Digit();
        return negative ? -exponent : exponent;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    long double mantissa_ = 0;
    std::int64_t fractionDigits_ = 0;
};

// A positive finite value as 0.d1…d18 × 10^exponent.
struct EighteenDigits {
    std::uint64_t digits;  // 10^17 ≤ digits < 10^18
    int exponent;
};

std::uint64_t DivideByTenRoundingHalfEven(std::uint64_t n) {
    const std::uint64_t quotient = n / 10;
    const std::uint64_t remainder = n % 10;
    const bool up = remainder > 5 || (remainder == 5 && quotient % 2 == 1);
    return quotient + (up ? 1 : 0);
}

EighteenDigits RoundTo18Digits(long double magnitude) {
    // ilogb is e − 16383 for a normal value and the true binary exponent of an
    // extended denormal, which keeps the estimate within one of the truth.
    int exponent = ((std::ilogb(magnitude) * 19728) >> 16) + 1;
    long double scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (scaled < static_cast<long double>(kTenTo17)) {
        // The estimate is one too high only far below the single range.
        --exponent;
        scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    }
    auto digits = static_cast<std::uint64_t>(scaled);
    while (digits >= kTenTo18) {
        digits = DivideByTenRoundingHalfEven(digits);
        ++exponent;
    }
    return {digits, exponent};
}

}  // namespace

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

long double ParseNumber(std::string_view text) { return NumberScanner(text, DecimalSeparator()).Parse(); }

std::string FormatNumber(long double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) throw FloatingPointError("Invalid floating point operation");
    if (std::isinf(value)) throw FloatingPointError("Floating point overflow");

    const EighteenDigits rounded = RoundTo18Digits(std::fabs(value));
    // Fifteen digits by the sixteenth: rounding the 18-digit form again is
    // what the user sees, e.g. …7995 becomes …8.
    std::uint64_t digits = rounded.digits / 1000;
    int exponent = rounded.exponent;
    if ((rounded.digits / 100) % 10 >= 5) ++digits;
    if (digits == kTenTo15) {
        digits = kTenTo14;
        ++exponent;
    }
    char text[15];
    std::to_chars(text, text + sizeof text, digits);
    int count = sizeof text;
    while (count > 1 && text[count - 1] == '0') --count;
    const std::string_view shown(text, static_cast<std::size_t>(count));
    const char sep = DecimalSeparator();

    std::string out;
    out.reserve(24);
    if (std::signbit(value)) out += '-';
    if (exponent > 15 || exponent < -3) {
        out += shown[0];
        if (count > 1) {
            out += sep;
            out += shown.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-exponent), '0');
        out += shown;
    } else if (count <= exponent) {
        out += shown;
        out.append(static_cast<std::size_t>(exponent - count), '0');
    } else {
        out += shown.substr(0, static_cast<std::size_t>(exponent));
        out += sep;
        out += shown.substr(static_cast<std::size_t>(exponent));
    }
    return out;
}

float StoreSingle(long double value) {
    ClearFloatingPointFlags();
    return RoundToSingle(value);
}

}  // namespace bazis
