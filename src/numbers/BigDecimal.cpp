#include "numbers/BigDecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "numbers/BigDecimalErrors.h"
#include "numbers/PowerOfTen.h"

namespace harbour {
namespace {

// result = 10^k.
void SetPowerOfTen(mpz_class& result, uint64_t k) {
    if (const mpz_class* power = KeptPowerOfTen(k)) {
        result = *power;
    } else {
        mpz_ui_pow_ui(result.get_mpz_t(), 10, k);
    }
}

void CheckDigits(int64_t digits, const char* what) {
    if (digits > BigDecimal::MaxDigits) {
        throw BigDecimalOverflowError(std::string(what) + " would need " + std::to_string(digits) +
                                      " digits, more than the limit of " +
                                      std::to_string(BigDecimal::MaxDigits));
    }
}

// result = value x 10^k; result may be value itself.
void MultiplyByPowerOfTen(mpz_class& result, const mpz_class& value, uint64_t k) {
    if (const mpz_class* power = KeptPowerOfTen(k)) {
        mpz_mul(result.get_mpz_t(), value.get_mpz_t(), power->get_mpz_t());
        return;
    }
    CheckDigits(static_cast<int64_t>(mpz_sizeinbase(value.get_mpz_t(), 10) + k), "scaling by a power of ten");
    // 10^k = 5^k x 2^k: the smaller power and a shift.
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, k);
    mpz_mul(result.get_mpz_t(), value.get_mpz_t(), five.get_mpz_t());
    mpz_mul_2exp(result.get_mpz_t(), result.get_mpz_t(), k);
}

// Bits of |value|; 0 for zero. Cheaper than mpz_sizeinbase, which serves every base.
uint64_t BitLength(const mpz_class& value) {
    const std::size_t limbs = mpz_size(value.get_mpz_t());
    if (limbs == 0) return 0;
    const mp_limb_t top = mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(limbs - 1));
    return limbs * GMP_NUMB_BITS - static_cast<uint64_t>(std::countl_zero(top));
}

// Decimal digits of |value|, exactly; 1 for zero.
int64_t DigitCount(const mpz_class& value) {
    auto estimate = static_cast<int64_t>(mpz_sizeinbase(value.get_mpz_t(), 10));  // exact or one more
    if (estimate > 1) {
        const auto k = static_cast<uint64_t>(estimate - 1);
        const mpz_class* kept = KeptPowerOfTen(k);
        mpz_class low;
        if (kept == nullptr) mpz_ui_pow_ui(low.get_mpz_t(), 10, k);
        if (mpz_cmpabs(value.get_mpz_t(), (kept ? *kept : low).get_mpz_t()) < 0) --estimate;
    }
    return estimate;
}

// Digits of |value| from its first to its last non-zero digit; 0 for zero.
int64_t SignificantDigits(const mpz_class& value) {
    if (value == 0) return 0;
    mpz_class core;
    mpz_class ten = 10;
    mpz_remove(core.get_mpz_t(), value.get_mpz_t(), ten.get_mpz_t());
    return DigitCount(core);
}

int32_t CheckedExponent(int64_t exponent) {
    if (exponent < std::numeric_limits<int32_t>::min() || exponent > std::numeric_limits<int32_t>::max()) {
        throw BigDecimalOverflowError("BigDecimal exponent " + std::to_string(exponent) +
                                      " is outside the 32-bit range");
    }
    return static_cast<int32_t>(exponent);
}

// The nearest binary floating-point value of |mantissa| x 10^exponent with `bits` significant
// bits and no bit below 2^minExponent (24 and -149 for float, 53 and -1074 for double), with
// the mantissa's sign, rounded half to even; returned as a double, which holds it exactly (or
// is infinite when the value is beyond the double range).
double NearestBinary(const mpz_class& mantissa, int64_t exponent, int bits, long minExponent) {
    const int sign = sgn(mantissa);
    if (sign == 0) return 0.0;
    // Far outside both formats' ranges: no need to materialise anything.
    const auto digits = static_cast<int64_t>(mpz_sizeinbase(mantissa.get_mpz_t(), 10));
    if (digits - 1 + exponent > 400) return sign * std::numeric_limits<double>::infinity();
    if (digits + exponent < -400) return sign * 0.0;

    mpz_class scaled = abs(mantissa);
    long scale = 0;  // value = scaled x 2^scale, inexact by less than its last bit when sticky
    bool sticky = false;
    if (exponent >= 0) {
        MultiplyByPowerOfTen(scaled, scaled, static_cast<uint64_t>(exponent));
    } else {
        mpz_class divisor;
        SetPowerOfTen(divisor, static_cast<uint64_t>(-exponent));
        const long shift =
            std::max<long>(0, bits + 2 + static_cast<long>(mpz_sizeinbase(divisor.get_mpz_t(), 2)) -
                                  static_cast<long>(mpz_sizeinbase(scaled.get_mpz_t(), 2)));
        mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        mpz_class remainder;
        mpz_tdiv_qr(scaled.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t(), divisor.get_mpz_t());
        sticky = remainder != 0;
        scale = -shift;
    }

    const auto length = static_cast<long>(mpz_sizeinbase(scaled.get_mpz_t(), 2));
    const long lowest = std::max(scale + length - bits, minExponent);
    const long drop = lowest - scale;
    if (drop > 0) {
        const bool half = mpz_tstbit(scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(drop - 1)) != 0;
        const bool below = sticky || mpz_scan1(scaled.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(drop - 1);
        mpz_tdiv_q_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(drop));
        if (half && (below || mpz_odd_p(scaled.get_mpz_t()))) scaled += 1;
        scale = lowest;
    }
    return sign *
           std::ldexp(mpz_get_d(scaled.get_mpz_t()), static_cast<int>(std::clamp(scale, -2000L, 2000L)));
}

float NearestFloat(const mpz_class& mantissa, int64_t exponent) {
    const double value = NearestBinary(mantissa, exponent, FLT_MANT_DIG, FLT_MIN_EXP - FLT_MANT_DIG);
    if (std::fabs(value) > FLT_MAX) return static_cast<float>(std::copysign(HUGE_VALF, value));
    return static_cast<float>(value);
}

// Texts quoted in error messages are cut to a readable length.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string quoted = "\"";
    quoted += text.substr(0, kShown);
    if (text.size() > kShown) quoted += "...";
    quoted += "\"";
    return quoted;
}

// 1 / divisor in double precision, to 15 significant digits, as the decimal those digits show.
BigDecimal Reciprocal(const BigDecimal& divisor) {
    const double quotient =
        1.0 / NearestBinary(divisor.Mantissa, divisor.Exponent, DBL_MANT_DIG, DBL_MIN_EXP - DBL_MANT_DIG);
    if (!std::isfinite(quotient)) {
        throw BigDecimalOverflowError(
            "the reciprocal of a BigDecimal this close to zero does not fit a double");
    }
    if (quotient == 0.0) return BigDecimal();
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.14e", quotient);  // "-d.dddddddddddddde+XX"
    const long power = std::strtol(std::strchr(text.data(), 'e') + 1, nullptr, 10);
    std::string digits;
    for (const char* c = text.data(); *c != 'e'; ++c) {
        if (*c != '.') digits += *c;
    }
    // The 15 digits are d.dddddddddddddd x 10^power; drop trailing zeros of the fraction only,
    // as the plain text of those digits would show them.
    int64_t exponent = power - 14;
    while (exponent < 0 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    BigDecimal result(mpz_class(digits, 10), 0);
    if (exponent > 0) {
        MultiplyByPowerOfTen(result.Mantissa, result.Mantissa, static_cast<uint64_t>(exponent));
    } else {
        result.Exponent = static_cast<int32_t>(exponent);
    }
    return result;
}

// Long division of the mantissas, carried past the whole-number quotient one non-zero digit at
// a time until the quotient has as many significant digits as the divisor, or nothing is left.
BigDecimal LongDivision(const BigDecimal& dividend, const BigDecimal& divisor) {
    const mpz_class denominator = abs(divisor.Mantissa);
    const int64_t wanted = SignificantDigits(denominator);
    const mpz_class numerator = abs(dividend.Mantissa);
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    int64_t carried = 0;
    if (remainder != 0 && SignificantDigits(quotient) < wanted) {
        int64_t length = quotient == 0 ? 0 : DigitCount(quotient);
        mpz_class digit;
        do {
            do {
                remainder *= 10;
                quotient *= 10;
                ++carried;
                mpz_tdiv_qr(digit.get_mpz_t(), remainder.get_mpz_t(), remainder.get_mpz_t(),
                            denominator.get_mpz_t());
                quotient += digit;
                if (length > 0) {
                    ++length;
                } else if (digit != 0) {
                    length = 1;
                }
            } while (digit == 0);
            // The last digit is non-zero, so every digit of the quotient is significant.
        } while (remainder != 0 && length < wanted);
    }
    if (sgn(dividend.Mantissa) * sgn(divisor.Mantissa) < 0) quotient = -quotient;
    return BigDecimal(std::move(quotient),
                      CheckedExponent(int64_t{dividend.Exponent} - divisor.Exponent - carried));
}

}  // namespace

BigDecimal::BigDecimal(double value) {
    if (std::isnan(value)) {
        throw BigDecimalNotANumberError("cannot make a BigDecimal from a not-a-number double");
    }
    if (std::isinf(value)) {
        throw BigDecimalOverflowError(std::string("cannot make a BigDecimal from an infinite double (") +
                                      (value > 0 ? "+" : "-") + "infinity)");
    }
    double factor = 1.0;
    for (int32_t k = 0;; ++k) {
        const double product = factor * value;
        if (!std::isfinite(product)) break;
        if (product == std::trunc(product)) {
            Mantissa = product;
            Exponent = -k;
            return;
        }
        factor *= 10.0;
    }
    // The factor overflowed before the product became whole (magnitudes below about 1e-292):
    // use the double's exact decimal, m / 2^b = m x 5^b / 10^b.
    int binaryExponent = 0;
    double whole = std::ldexp(std::frexp(value, &binaryExponent), DBL_MANT_DIG);
    long fractionBits = DBL_MANT_DIG - binaryExponent;
    while (std::fmod(whole, 2.0) == 0.0) {
        whole /= 2.0;
        --fractionBits;
    }
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(fractionBits));
    Mantissa = whole;
    Mantissa *= five;
    Exponent = static_cast<int32_t>(-fractionBits);
}

BigDecimal BigDecimal::Parse(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    bool negative = false;
    bool kept = false;  // a digit, "." or "-" survived the dropping step
    int64_t fractionDigits = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            if (fractionDigits >= 0) ++fractionDigits;
        } else if (c == '.') {
            if (fractionDigits >= 0) {
                throw BigDecimalFormatError("cannot read " + Quote(text) +
                                            " as a decimal number: it has more than one \".\"");
            }
            fractionDigits = 0;
        } else if (c == '-') {
            if (kept) {
                throw BigDecimalFormatError("cannot read " + Quote(text) +
                                            " as a decimal number: \"-\" may only come first");
            }
            negative = true;
        } else {
            continue;
        }
        kept = true;
    }
    if (digits.empty()) {
        const bool blank = std::all_of(text.begin(), text.end(), [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        });
        if (blank) return BigDecimal();
        throw BigDecimalFormatError("cannot read " + Quote(text) + " as a decimal number: it has no digit");
    }
    BigDecimal result(mpz_class(digits, 10), CheckedExponent(-std::max<int64_t>(fractionDigits, 0)));
    if (negative) result.Mantissa = -result.Mantissa;
    return result;
}

std::string BigDecimal::ToString() const {
    const int sign = sgn(Mantissa);
    if (sign == 0) return "0";
    mpz_t magnitude;
    mpz_roinit_n(magnitude, mpz_limbs_read(Mantissa.get_mpz_t()),
                 static_cast<mp_size_t>(mpz_size(Mantissa.get_mpz_t())));
    const std::size_t estimate = mpz_sizeinbase(magnitude, 10);
    const std::size_t signLength = sign < 0 ? 1 : 0;

    if (Exponent >= 0) {
        CheckDigits(static_cast<int64_t>(estimate) + Exponent, "printing the value");
        std::string text(signLength + estimate + 1, '-');
        mpz_get_str(text.data() + signLength, 10, magnitude);
        const std::size_t end = signLength + std::char_traits<char>::length(text.data() + signLength);
        text.resize(end);
        text.append(static_cast<std::size_t>(Exponent), '0');
        return text;
    }

    std::string digits(estimate + 1, '\0');
    mpz_get_str(digits.data(), 10, magnitude);
    digits.resize(std::char_traits<char>::length(digits.data()));
    const auto length = static_cast<int64_t>(digits.size());
    const int64_t fraction = -int64_t{Exponent};
    const int64_t integerLength = length - fraction;
    // Fraction digits present in the mantissa, after the trailing zeros are removed.
    const auto lastNonZero = static_cast<int64_t>(digits.find_last_not_of('0'));
    const int64_t kept = std::max<int64_t>(lastNonZero + 1 - std::max<int64_t>(integerLength, 0), 0);
    const int64_t leadingZeros = std::max<int64_t>(-integerLength, 0);
    if (kept > 0) CheckDigits(leadingZeros + kept, "printing the value");

    std::string text;
    text.reserve(signLength +
                 static_cast<std::size_t>(std::max<int64_t>(integerLength, 1) + 1 + leadingZeros + kept));
    if (sign < 0) text += '-';
    if (integerLength > 0) {
        text.append(digits, 0, static_cast<std::size_t>(integerLength));
    } else {
        text += '0';
    }
    if (kept > 0) {
        text += '.';
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        text.append(digits, static_cast<std::size_t>(std::max<int64_t>(integerLength, 0)),
                    static_cast<std::size_t>(kept));
    }
    return text;
}

std::optional<int32_t> BigDecimal::ToInt32() const {
    if (Mantissa == 0) return 0;
    // Ten digits hold every 32-bit value; a larger power of ten cannot give one.
    constexpr int64_t kMostDigits = 10;
    mpz_class whole = Mantissa;
    if (Exponent > 0) {
        if (Exponent > kMostDigits) return std::nullopt;
        MultiplyByPowerOfTen(whole, whole, static_cast<uint64_t>(Exponent));
    } else if (Exponent < 0) {
        const auto places = static_cast<uint64_t>(-static_cast<int64_t>(Exponent));
        // Fewer digits than places leaves a fraction (sizeinbase may count one digit too many).
        if (places >= mpz_sizeinbase(whole.get_mpz_t(), 10)) return std::nullopt;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
        if (!mpz_divisible_p(whole.get_mpz_t(), power.get_mpz_t())) return std::nullopt;
        mpz_divexact(whole.get_mpz_t(), whole.get_mpz_t(), power.get_mpz_t());
    }
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(whole.get_si());
}

BigDecimal::operator float() const {
    if (Mantissa == 0) return 0.0f;
    const float mantissa = NearestFloat(Mantissa, 0);
    const auto factor = static_cast<float>(std::pow(10.0, Exponent));
    if (std::isfinite(mantissa) && std::isnormal(factor)) {
        const float product = mantissa * factor;
        if (std::isnormal(product)) return product;
    }
    return NearestFloat(Mantissa, Exponent);
}

void BigDecimal::Truncate() {
    if (Mantissa == 0) return;
    const int64_t keep = std::max<int64_t>(Precision, 1);
    const int64_t digits = DigitCount(Mantissa);
    if (digits > keep) {
        mpz_class divisor;
        SetPowerOfTen(divisor, static_cast<uint64_t>(digits - keep));
        mpz_tdiv_q(Mantissa.get_mpz_t(), Mantissa.get_mpz_t(), divisor.get_mpz_t());
        Exponent = CheckedExponent(int64_t{Exponent} + digits - keep);
    }
}

void BigDecimal::Align(BigDecimal& result, const BigDecimal& a, const BigDecimal& b, bool subtract) {
    mpz_ptr target = result.Mantissa.get_mpz_t();
    mpz_srcptr left = a.Mantissa.get_mpz_t();
    mpz_srcptr right = b.Mantissa.get_mpz_t();
    const auto gap = static_cast<uint64_t>(std::abs(int64_t{a.Exponent} - b.Exponent));
    if (a.Exponent > b.Exponent) {
        // a x 10^gap +- b, under b's exponent.
        if (mpz_sgn(left) == 0) {
            mpz_set(target, right);
            if (subtract) mpz_neg(target, target);
        } else {
            MultiplyByPowerOfTen(result.Mantissa, a.Mantissa, gap);
            if (subtract) {
                mpz_sub(target, target, right);
            } else {
                mpz_add(target, target, right);
            }
        }
        result.Exponent = b.Exponent;
    } else if (mpz_sgn(right) == 0) {
        mpz_set(target, left);
        result.Exponent = a.Exponent;
    } else if (const mpz_class* kept = &result == &a ? KeptPowerOfTen(gap) : nullptr) {
        // In place: no temporary for the scaled b.
        mpz_srcptr power = kept->get_mpz_t();
        if (subtract) {
            mpz_submul(target, right, power);
        } else {
            mpz_addmul(target, right, power);
        }
    } else {
        // a +- b x 10^gap, under a's exponent; the scaled b is built beside a when a is the target.
        thread_local mpz_class scratch;
        mpz_class& scaled = &result == &a ? scratch : result.Mantissa;
        MultiplyByPowerOfTen(scaled, b.Mantissa, gap);
        if (subtract) {
            mpz_sub(target, left, scaled.get_mpz_t());
        } else {
            mpz_add(target, left, scaled.get_mpz_t());
        }
        result.Exponent = a.Exponent;
    }
    if (AlwaysTruncate) result.Truncate();
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    BigDecimal result;
    result.Exponent = CheckedExponent(int64_t{a.Exponent} + b.Exponent);
    mpz_mul(result.Mantissa.get_mpz_t(), a.Mantissa.get_mpz_t(), b.Mantissa.get_mpz_t());
    if (BigDecimal::AlwaysTruncate) result.Truncate();
    return result;
}

BigDecimal BigDecimal::Power(const BigDecimal& base, uint32_t count) {
    BigDecimal result;
    result.Exponent = CheckedExponent(int64_t{base.Exponent} * count);
    mpz_pow_ui(result.Mantissa.get_mpz_t(), base.Mantissa.get_mpz_t(), count);
    if (AlwaysTruncate) result.Truncate();
    return result;
}

BigDecimal& BigDecimal::operator*=(const BigDecimal& other) {
    Exponent = CheckedExponent(int64_t{Exponent} + other.Exponent);
    // GMP cannot multiply into an operand without a temporary of its own; this one is kept.
    thread_local mpz_class product;
    mpz_mul(product.get_mpz_t(), Mantissa.get_mpz_t(), other.Mantissa.get_mpz_t());
    mpz_swap(product.get_mpz_t(), Mantissa.get_mpz_t());
    if (AlwaysTruncate) Truncate();
    return *this;
}

BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) {
    if (b.Mantissa == 0) throw BigDecimalDivideByZeroError("BigDecimal division by zero");
    BigDecimal result = a.Exponent == 0 && a.Mantissa == 1 ? Reciprocal(b) : LongDivision(a, b);
    if (BigDecimal::AlwaysTruncate) result.Truncate();
    return result;
}

int BigDecimal::CompareAligned(const BigDecimal& a, const BigDecimal& b) {
    const int signA = sgn(a.Mantissa);
    const int signB = sgn(b.Mantissa);
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    // With k bits, |m| lies in [2^(k-1), 2^k): magnitudes clearly apart are ordered from the
    // bit counts alone (the half-decade margin absorbs rounding in the estimate).
    constexpr double kLog10Of2 = 0.30102999566398120;
    const auto bitsA = static_cast<double>(BitLength(a.Mantissa));
    const auto bitsB = static_cast<double>(BitLength(b.Mantissa));
    const double exponentGap = static_cast<double>(int64_t{a.Exponent} - b.Exponent);
    if (exponentGap + (bitsA - 1 - bitsB) * kLog10Of2 >= 0.5) return signA;
    if (-exponentGap + (bitsB - 1 - bitsA) * kLog10Of2 >= 0.5) return -signA;
    // Closer: the gap of the decimal logarithms from the leading 53 bits of each. Its error
    // grows with the gaps summed into it, to about 1e-15 of them; a gap well past that orders
    // the two without scaling a mantissa by the power of ten.
    long twosA = 0;
    long twosB = 0;
    const double headA = std::abs(mpz_get_d_2exp(&twosA, a.Mantissa.get_mpz_t()));
    const double headB = std::abs(mpz_get_d_2exp(&twosB, b.Mantissa.get_mpz_t()));
    const auto twosGap = static_cast<double>(twosA - twosB);
    const double logGap = exponentGap + twosGap * kLog10Of2 + (std::log10(headA) - std::log10(headB));
    const double margin = 1e-12 * (1.0 + std::abs(exponentGap) + std::abs(twosGap));
    if (logGap > margin) return signA;
    if (logGap < -margin) return -signA;
    const bool aHigher = a.Exponent > b.Exponent;
    const BigDecimal& high = aHigher ? a : b;
    const BigDecimal& low = aHigher ? b : a;
    // Reused between calls: comparisons allocate nothing once it has grown.
    thread_local mpz_class scaled;
    MultiplyByPowerOfTen(scaled, high.Mantissa, static_cast<uint64_t>(int64_t{high.Exponent} - low.Exponent));
    const int order = mpz_cmp(scaled.get_mpz_t(), low.Mantissa.get_mpz_t());
    const int sign = (order > 0) - (order < 0);
    return aHigher ? sign : -sign;
}

std::ostream& operator<<(std::ostream& out, const BigDecimal& value) {
    return out << value.ToString();
}

}  // namespace harbour
