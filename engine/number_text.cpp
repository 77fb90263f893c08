#include "engine/number_text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/errors.h"
#include "engine/fp_fault.h"
#include "engine/power_of_ten.h"

namespace bazis {

static_assert(std::numeric_limits<long double>::digits == 64, "numbers are held as 80-bit extended values");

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

// Digits as value × 10 + digit, each step rounded to extended. While the value
// stays below 2^64 those steps are exact, so an integer gives the same value
// faster.
class MantissaAccumulator {
public:
    void Add(int digit) {
        if (!extended_ && exact_ <= kExactLimit) {
            exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        if (!extended_) {
            value_ = static_cast<long double>(exact_);
            extended_ = true;
        }
        value_ *= 10;
        value_ += digit;
    }

    long double Value() const { return extended_ ? value_ : static_cast<long double>(exact_); }

private:
    static constexpr std::uint64_t kExactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t exact_ = 0;
    long double value_ = 0;
    bool extended_ = false;
};

// Scans the text by the number grammar: blanks, sign, mantissa, exponent,
// blanks.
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
        const long double mantissa = mantissa_.Value();
        if (std::isinf(mantissa)) FailConversion(text_);
        const long double magnitude = ScaleByPowerOfTen(mantissa, exponent - fractionDigits_);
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
        while (AtDigit()) mantissa_.Add(Digit());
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
    MantissaAccumulator mantissa_;
    std::int64_t fractionDigits_ = 0;
};

// A positive finite value as 0.d1…d18 × 10^exponent.
struct EighteenDigits {
    std::uint64_t digits;  // 10^17 ≤ digits < 10^18
    int exponent;
};

// e − 16383 from the biased exponent e of the 80-bit layout; for an extended
// denormal the true binary exponent, which keeps the decimal estimate within
// one of the truth.
int BinaryExponent(long double magnitude) {
    unsigned char bytes[sizeof magnitude];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    const int biased = (bytes[9] & 0x7f) << 8 | bytes[8];
    return biased != 0 ? biased - 16383 : std::ilogb(magnitude);
}

EighteenDigits RoundTo18Digits(long double magnitude) {
    int exponent = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
    long double scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (scaled < static_cast<long double>(kTenTo17)) {
        // The estimate is one too high only far below the single range.
        --exponent;
        scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    }
    while (scaled >= static_cast<long double>(kTenTo18)) {
        // Exact: scaled is an integer, so a quotient ending in .5 is exact too.
        scaled = std::rint(scaled / 10);
        ++exponent;
    }
    // An integer below 2^63 converts exactly whatever the rounding.
    const auto digits = static_cast<std::uint64_t>(std::llrint(scaled));
    return {digits, exponent};
}

// The text of ±0.d1…dk × 10^exponent in one of the three forms.
std::string Layout(bool negative, std::string_view digits, int exponent) {
    const char sep = DecimalSeparator();
    const int count = static_cast<int>(digits.size());
    char text[32];
    char* out = text;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (negative) *out++ = '-';
    if (exponent > 15 || exponent < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = sep;
            put(digits.substr(1));
        }
        *out++ = 'E';
        out = std::to_chars(out, text + sizeof text, exponent - 1).ptr;
    } else if (exponent <= 0) {
        *out++ = '0';
        *out++ = sep;
        out = std::fill_n(out, -exponent, '0');
        put(digits);
    } else if (count <= exponent) {
        put(digits);
        out = std::fill_n(out, exponent - count, '0');
    } else {
        put(digits.substr(0, static_cast<std::size_t>(exponent)));
        *out++ = sep;
        put(digits.substr(static_cast<std::size_t>(exponent)));
    }
    return std::string(text, out);
}

}  // namespace

char DecimalSeparator() { return separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char newSeparator) { separator.store(newSeparator, std::memory_order_relaxed); }

long double ParseNumber(std::string_view text) { return NumberScanner(text, DecimalSeparator()).Parse(); }

std::string FormatNumber(long double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) throw FloatingPointError(kInvalidOperationMessage);
    if (std::isinf(value)) throw FloatingPointError(kOverflowMessage);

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
    char digitText[15];
    std::to_chars(digitText, digitText + sizeof digitText, digits);
    int count = sizeof digitText;
    while (count > 1 && digitText[count - 1] == '0') --count;
    return Layout(std::signbit(value), std::string_view(digitText, static_cast<std::size_t>(count)), exponent);
}

float StoreSingle(long double value) {
    ClearFloatingPointFlags();
    return RoundToSingle(value);
}

}  // namespace bazis
