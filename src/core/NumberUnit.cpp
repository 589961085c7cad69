/*
 * Turns a BigDecimal into short display text such as "1.23K". PlainDigits lays the value out as
 * one row of decimal digits with a known integer length; NumUnitString picks the unit from that
 * length and copies digits from the front. Digits beyond those asked for are cut off, not rounded:
 * 1999 with two decimals gives "1.99K".
 */
#include "core/NumberUnit.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/BigDecimalErrors.h"

namespace harbour {
namespace {

// Index 0 serves values of 4 to 6 integer digits, index 1 those of 7 to 9, and so on in steps of
// three.
constexpr std::array<const char*, 22> kUnits = {"K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad",
                                                "cc", "dd", "ee", "qq", "ad", "cc", "dd", "ee",
                                                "qq", "ad", "cc", "dd", "ee", "qq"};

// The digits of the value's plain text with the "." left out, read by index; positions past
// the end read as "0", which is what padding the fraction with zeros gives.
class PlainDigits {
public:
    explicit PlainDigits(const BigDecimal& value) {
        mpz_t magnitude;
        // A read-only view of the mantissa's limbs with a positive size, which gives the absolute
        // value without a copy. It owns nothing, so it must not be cleared.
        mpz_roinit_n(magnitude, mpz_limbs_read(value.Mantissa.get_mpz_t()),
                     static_cast<mp_size_t>(mpz_size(value.Mantissa.get_mpz_t())));
        // The size can be one too large in base 10, and the extra byte holds the terminator; the
        // second resize trims to the real length.
        digits_.resize(mpz_sizeinbase(magnitude, 10) + 1);
        mpz_get_str(digits_.data(), 10, magnitude);
        digits_.resize(std::char_traits<char>::length(digits_.data()));
        const auto length = static_cast<int64_t>(digits_.size());
        if (value.Mantissa == 0) {
            integerLength_ = 1;
        } else if (length + value.Exponent > 0) {
            integerLength_ = length + value.Exponent;
        } else {
            // "0." and zeros before the mantissa's digits.
            integerLength_ = 1;
            // Mantissa 5 with exponent -3 is 0.005: the offset is 3, so the row reads "0005" with
            // one integer digit.
            offset_ = 1 - length - value.Exponent;
        }
    }

    int64_t integerLength() const { return integerLength_; }

    void Append(std::string& text, int64_t from, int64_t count) const {
        const auto length = static_cast<int64_t>(digits_.size());
        for (int64_t i = from; i < from + count; ++i) {
            const int64_t at = i - offset_;
            text += at >= 0 && at < length ? digits_[static_cast<std::size_t>(at)] : '0';
        }
    }

private:
    std::string digits_;
    int64_t integerLength_ = 1;
    int64_t offset_ = 0;  // leading zeros before digits_
};

}  // namespace

std::string NumberUnit::NumUnitString(const BigDecimal& bigDecimal, int stayDot) {
    const PlainDigits digits(bigDecimal);
    const int64_t n = digits.integerLength();
    // Past the last unit the group grows with the value, so a huge exponent would otherwise be
    // written out as that many zeros.
    if (n > BigDecimal::MaxDigits) {
        throw BigDecimalOverflowError("a value with " + std::to_string(n) +
                                      " integer digits is too long to display");
    }
    int64_t group = n;
    const char* unit = "";
    if (n >= 4) {
        group = n % 3 == 0 ? 3 : n % 3;
        const int64_t index = (n - 1) / 3 - 1;
        const int64_t last = static_cast<int64_t>(kUnits.size()) - 1;
        // With 70 digits the index is 22 and the last is 21, so the group grows from 1 to 4 digits
        // before the last unit.
        group += 3 * std::max<int64_t>(index - last, 0);
        unit = kUnits[static_cast<std::size_t>(std::min(index, last))];
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(group + std::max(stayDot, 0) + 4));
    if (bigDecimal.Sign() < 0) text += '-';
    digits.Append(text, 0, group);
    if (stayDot > 0) {
        text += '.';
        digits.Append(text, group, stayDot);
    }
    text += unit;
    return text;
}

}  // namespace harbour
