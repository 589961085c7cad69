#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace harbour {

// A signed arbitrary-precision decimal: value = Mantissa x 10^Exponent.
//
// The pair is not normalised: 1500 x 10^-2 and 15 x 10^0 are both 15, no operation strips
// trailing zeros, and comparisons and ToString() look at the value, never at the pair.
// Sums, differences and products are exact; the pair of a sum or difference takes the
// smaller of the two exponents, the pair of a product adds them.
//
// Errors (see BigDecimalErrors.h): Parse throws BigDecimalFormatError; a non-finite double
// throws BigDecimalOverflowError (infinity) or BigDecimalNotANumberError (NaN); division by
// zero throws BigDecimalDivideByZeroError; an exponent leaving the 32-bit range, or a result
// that would need more than MaxDigits digits only because of an exponent gap, throws
// BigDecimalOverflowError.
class BigDecimal {
public:
    // Significant digits kept by +, -, * and / while AlwaysTruncate is set (cut toward zero).
    static inline int32_t Precision = 5000;
    static inline bool AlwaysTruncate = false;
    // Upper bound on the digits that aligning two exponents (or printing) may create.
    static constexpr int64_t MaxDigits = 100'000'000;

    mpz_class Mantissa;
    int32_t Exponent = 0;

    BigDecimal() = default;
    BigDecimal(int32_t value) : Mantissa(static_cast<long>(value)) {}  // NOLINT: implicit by design
    // Exact decimal of the first k with 10^k x value a whole double (10^k formed by repeated
    // multiplication in double), exponent -k.
    BigDecimal(double value);  // NOLINT: implicit by design
    // Single precision is widened to double first, so its binary error shows in the digits.
    BigDecimal(float value) : BigDecimal(static_cast<double>(value)) {}  // NOLINT: implicit by design
    BigDecimal(mpz_class mantissa, int32_t exponent) : Mantissa(std::move(mantissa)), Exponent(exponent) {}

    // Plain decimal text: any character other than digits, "." and "-" is dropped ("1,234.50"
    // is 1234.5, and an exponent letter means nothing: "1e5" is 15); empty or blank text is
    // zero. Text left with no digit, with a second ".", or with a "-" after anything else is
    // refused with BigDecimalFormatError.
    static BigDecimal Parse(std::string_view text);

    // The same mantissa and exponent: equal, and written the same (2 and 2.0 are equal only).
    bool SameDigits(const BigDecimal& other) const {
        return Exponent == other.Exponent && Mantissa == other.Mantissa;
    }

    // "-" when negative, the integer digits (at least one), and "." with the fraction digits
    // only when the fraction is non-zero, trailing zeros removed. No grouping, no exponent.
    std::string ToString() const;

    // The mantissa's nearest float times 10^Exponent (formed in double, narrowed to float),
    // multiplied in single precision; pairs for which that product would overflow or
    // underflow on the way are converted by value, correctly rounded.
    explicit operator float() const;

    // The value when it is a whole number within the 32-bit range ("7", "7.00", 7 x 10^0);
    // none otherwise.
    std::optional<int32_t> ToInt32() const;

    // -1, 0 or 1 by the sign of the value.
    int Sign() const { return sgn(Mantissa); }

    BigDecimal operator-() const { return BigDecimal(-Mantissa, Exponent); }

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) {
        BigDecimal sum;
        Combine(sum, a, b, false);
        return sum;
    }
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
        BigDecimal difference;
        Combine(difference, a, b, true);
        return difference;
    }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    // 1 multiplied by base `count` times, computed by squaring: exact, so the same mantissa and
    // exponent (count x base's exponent) as the repeated product; 1 for a count of 0.
    static BigDecimal Power(const BigDecimal& base, uint32_t count);
    // A dividend held as exactly 1 x 10^0 gives the double reciprocal of the divisor to 15
    // significant digits; any other dividend takes a short long division of the mantissas.
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);

    // In place: the same pair as the binary operators, reusing this mantissa's storage.
    BigDecimal& operator+=(const BigDecimal& other) {
        Combine(*this, *this, other, false);
        return *this;
    }
    BigDecimal& operator-=(const BigDecimal& other) {
        Combine(*this, *this, other, true);
        return *this;
    }
    BigDecimal& operator*=(const BigDecimal& other);
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        if (a.Exponent == b.Exponent) return mpz_cmp(a.Mantissa.get_mpz_t(), b.Mantissa.get_mpz_t()) <=> 0;
        return CompareAligned(a, b) <=> 0;
    }
    friend bool operator==(const BigDecimal& a, const BigDecimal& b) {
        if (a.Exponent == b.Exponent) return mpz_cmp(a.Mantissa.get_mpz_t(), b.Mantissa.get_mpz_t()) == 0;
        return CompareAligned(a, b) == 0;
    }

private:
    // result = a + b or a - b; result may be a itself (never b alone).
    static void Combine(BigDecimal& result, const BigDecimal& a, const BigDecimal& b, bool subtract) {
        if (a.Exponent != b.Exponent) {
            Align(result, a, b, subtract);  // truncates when asked to
            return;
        }
        if (subtract) {
            mpz_sub(result.Mantissa.get_mpz_t(), a.Mantissa.get_mpz_t(), b.Mantissa.get_mpz_t());
        } else {
            mpz_add(result.Mantissa.get_mpz_t(), a.Mantissa.get_mpz_t(), b.Mantissa.get_mpz_t());
        }
        result.Exponent = a.Exponent;
        if (AlwaysTruncate) result.Truncate();
    }
    // result = a + b or a - b for different exponents: the larger-exponent mantissa is scaled.
    // result may be a itself (never b alone).
    static void Align(BigDecimal& result, const BigDecimal& a, const BigDecimal& b, bool subtract);
    // -1, 0 or 1 for a < b, a == b, a > b when the exponents differ.
    static int CompareAligned(const BigDecimal& a, const BigDecimal& b);
    // Cuts the mantissa toward zero to Precision significant digits (for AlwaysTruncate).
    void Truncate();
};

std::ostream& operator<<(std::ostream& out, const BigDecimal& value);

}  // namespace harbour
