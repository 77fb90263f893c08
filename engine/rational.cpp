#include "engine/rational.h"

#include <atomic>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/big_rational.h"

namespace bazis {

// A value too large to be held inline, shared by the copies of a Rational.
struct BigRational {
    explicit BigRational(mpq_class v) : value(std::move(v)) {}

    std::atomic<long> references{1};
    const mpq_class value;
};

namespace {

BigRational* Big(std::int64_t address) { return reinterpret_cast<BigRational*>(static_cast<std::intptr_t>(address)); }

std::int64_t Address(BigRational* big) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(big)); }

// A value as GMP reads it: the stored one, or for a value held inline one
// over limbs on the stack, so that reading allocates nothing.
class GmpOperand {
public:
    GmpOperand(std::int64_t num, std::int64_t den, const BigRational* big) {
        if (big) {
            value_ = big->value.get_mpq_t();
            return;
        }
        limbs_[0] = static_cast<mp_limb_t>(num < 0 ? -num : num);
        limbs_[1] = static_cast<mp_limb_t>(den);
        mpz_roinit_n(mpq_numref(inline_), &limbs_[0], (num > 0) - (num < 0));
        mpz_roinit_n(mpq_denref(inline_), &limbs_[1], 1);
        value_ = inline_;
    }
    GmpOperand(const GmpOperand&) = delete;
    GmpOperand& operator=(const GmpOperand&) = delete;

    mpq_srcptr Get() const { return value_; }

private:
    mp_limb_t limbs_[2];
    mpq_t inline_;
    mpq_srcptr value_;
};

}  // namespace

// The arithmetic of values held inline, every product and sum checked for
// overflow, and GMP's for the rest. Numerators never take the value −2^63,
// so that every one has a magnitude.
class Arithmetic {
public:
    using Inline = std::optional<Rational>;

    static Inline Make(std::int64_t num, std::int64_t den) {
        if (num == Rational::kNoNumerator) return std::nullopt;
        return Rational(num, den);
    }

    // Knuth's sum: with g = gcd(d1, d2) the reduction needs only gcd(t, g).
    static Inline Sum(std::int64_t n1, std::int64_t d1, std::int64_t n2, std::int64_t d2) {
        const std::int64_t g = std::gcd(d1, d2);
        std::int64_t left, right, t, den;
        if (__builtin_mul_overflow(n1, d2 / g, &left) || __builtin_mul_overflow(n2, d1 / g, &right) ||
            __builtin_add_overflow(left, right, &t) || t == Rational::kNoNumerator) {
            return std::nullopt;
        }
        if (t == 0) return Rational();
        const std::int64_t g2 = std::gcd(t, g);
        if (__builtin_mul_overflow(d1 / g, d2 / g2, &den)) return std::nullopt;
        return Make(t / g2, den);
    }

    // Cross-reduced first, so the product is in lowest terms.
    static Inline Product(std::int64_t n1, std::int64_t d1, std::int64_t n2, std::int64_t d2) {
        if (n1 == 0 || n2 == 0) return Rational();
        const std::int64_t g1 = std::gcd(n1, d2);
        const std::int64_t g2 = std::gcd(n2, d1);
        std::int64_t num, den;
        if (__builtin_mul_overflow(n1 / g1, n2 / g2, &num) || __builtin_mul_overflow(d1 / g2, d2 / g1, &den)) {
            return std::nullopt;
        }
        return Make(num, den);
    }

    static GmpOperand Operand(const Rational& value) {
        return GmpOperand(value.num_, value.den_, value.IsBig() ? Big(value.num_) : nullptr);
    }

    // operation(result, a, b) in GMP.
    static Rational InGmp(void (*operation)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Rational& a, const Rational& b) {
        const GmpOperand x = Operand(a);
        const GmpOperand y = Operand(b);
        mpq_class result;
        operation(result.get_mpq_t(), x.Get(), y.Get());
        return GmpRational::FromMpq(std::move(result));
    }
};

Rational Rational::Negative2To63() { return GmpRational::FromMpq(mpq_class(mpz_class(kNoNumerator))); }

void Rational::AcquireBig() const noexcept { Big(num_)->references.fetch_add(1, std::memory_order_relaxed); }

void Rational::ReleaseBig() noexcept {
    BigRational* big = Big(num_);
    if (big->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete big;
}

int Rational::Sign() const noexcept {
    if (IsBig()) return sgn(Big(num_)->value);
    return (num_ > 0) - (num_ < 0);
}

Rational operator-(const Rational& a) {
    if (!a.IsBig()) return Rational(-a.num_, a.den_);
    return GmpRational::FromMpq(mpq_class(-Big(a.num_)->value));
}

Rational operator+(const Rational& a, const Rational& b) {
    if (!a.IsBig() && !b.IsBig()) {
        if (auto sum = Arithmetic::Sum(a.num_, a.den_, b.num_, b.den_)) return std::move(*sum);
    }
    return Arithmetic::InGmp(mpq_add, a, b);
}

Rational operator-(const Rational& a, const Rational& b) {
    // A numerator held inline has a negation that is.
    if (!a.IsBig() && !b.IsBig()) {
        if (auto difference = Arithmetic::Sum(a.num_, a.den_, -b.num_, b.den_)) return std::move(*difference);
    }
    return Arithmetic::InGmp(mpq_sub, a, b);
}

Rational operator*(const Rational& a, const Rational& b) {
    if (!a.IsBig() && !b.IsBig()) {
        if (auto product = Arithmetic::Product(a.num_, a.den_, b.num_, b.den_)) return std::move(*product);
    }
    return Arithmetic::InGmp(mpq_mul, a, b);
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b.IsZero()) throw std::domain_error("division of a rational by zero");
    if (!a.IsBig() && !b.IsBig()) {
        // Times the reciprocal, its sign on the numerator.
        const std::int64_t num = b.num_ < 0 ? -b.den_ : b.den_;
        const std::int64_t den = b.num_ < 0 ? -b.num_ : b.num_;
        if (auto quotient = Arithmetic::Product(a.num_, a.den_, num, den)) return std::move(*quotient);
    }
    return Arithmetic::InGmp(mpq_div, a, b);
}

bool operator==(const Rational& a, const Rational& b) noexcept {
    // A value that fits inline is always held inline.
    if (a.IsBig() != b.IsBig()) return false;
    if (a.IsBig()) return a.num_ == b.num_ || Big(a.num_)->value == Big(b.num_)->value;
    return a.num_ == b.num_ && a.den_ == b.den_;
}

bool WithinDigitLimit(const Rational& value) {
    if (!value.IsBig()) return true;
    const mpq_class& big = Big(value.num_)->value;
    return WithinDigitLimit(big.get_num()) && WithinDigitLimit(big.get_den());
}

bool WithinDigitLimit(const mpz_class& integer) {
    // The size in base 10 is exact or one too large.
    const std::size_t digits = mpz_sizeinbase(integer.get_mpz_t(), 10);
    if (digits <= kExactDigitLimit) return true;
    if (digits > kExactDigitLimit + 1) return false;
    static const mpz_class kTooLarge = PowerOfTen(kExactDigitLimit);
    return mpz_cmpabs(integer.get_mpz_t(), kTooLarge.get_mpz_t()) < 0;
}

mpz_class PowerOfTen(std::int64_t exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

std::optional<GmpRational::Parts> GmpRational::InlineParts(const Rational& value) {
    if (value.IsBig()) return std::nullopt;
    return Parts{value.num_, value.den_};
}

mpq_class GmpRational::ToMpq(const Rational& value) { return mpq_class(Arithmetic::Operand(value).Get()); }

Rational GmpRational::FromMpq(mpq_class value) {
    const mpz_class& num = value.get_num();
    const mpz_class& den = value.get_den();
    if (num.fits_slong_p() && den.fits_slong_p() && num != Rational::kNoNumerator) {
        return Rational(num.get_si(), den.get_si());
    }
    return Rational(Address(new BigRational(std::move(value))), Rational::kBig);
}

}  // namespace bazis
