#include "numbers/NumberUnit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/BigDecimalErrors.h"
#include "numbers/PowerOfTen.h"

namespace harbour {
namespace {

constexpr std::array<const char*, 22> kUnits = {"K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad",
                                                "cc", "dd", "ee", "qq", "ad", "cc", "dd", "ee",
                                                "qq", "ad", "cc", "dd", "ee", "qq"};

// Decimal digits of |value| with their exact count, converting no more than asked for.
class MagnitudeDigits {
public:
    explicit MagnitudeDigits(const mpz_class& value) {
        mpz_roinit_n(magnitude_, mpz_limbs_read(value.get_mpz_t()),
                     static_cast<mp_size_t>(mpz_size(value.get_mpz_t())));
    }

    // Makes at least the first `count` digits (or all of them) readable by Leading().
    void Require(int64_t count) {
        if (static_cast<int64_t>(leading_.size()) >= std::min(count, length_)) return;
        const auto estimate = static_cast<int64_t>(mpz_sizeinbase(magnitude_, 10));  // exact or one more
        const int64_t dropped = estimate - count - 1;
        // Short mantissas convert whole faster than a division would shorten them.
        constexpr int64_t kWholeBelow = 100;
        if (dropped <= 0 || estimate < kWholeBelow) {
            leading_ = ToText(magnitude_);
            length_ = static_cast<int64_t>(leading_.size());
            return;
        }
        // The first count or count + 1 digits: |value| / 10^dropped, by a kept power when there is
        // one, else as (|value| / 2^dropped) / 5^dropped.
        thread_local mpz_class head;
        if (const mpz_class* power = KeptPowerOfTen(static_cast<uint64_t>(dropped))) {
            mpz_tdiv_q(head.get_mpz_t(), magnitude_, power->get_mpz_t());
        } else {
            mpz_tdiv_q_2exp(head.get_mpz_t(), magnitude_, static_cast<mp_bitcnt_t>(dropped));
            mpz_class five;
            mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(dropped));
            mpz_tdiv_q(head.get_mpz_t(), head.get_mpz_t(), five.get_mpz_t());
        }
        leading_ = ToText(head.get_mpz_t());
        length_ = static_cast<int64_t>(leading_.size()) + dropped;
    }

    // Exact digit count; valid after Require().
    int64_t length() const { return length_; }
    // The i-th digit for i below the count passed to Require().
    char Leading(int64_t i) const { return leading_[static_cast<std::size_t>(i)]; }

private:
    static std::string ToText(mpz_srcptr value) {
        if (mpz_fits_ulong_p(value)) {
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, mpz_get_ui(value)).ptr;
            return std::string(buffer, end);
        }
        std::string text(mpz_sizeinbase(value, 10) + 1, '\0');
        mpz_get_str(text.data(), 10, value);
        text.resize(std::char_traits<char>::length(text.data()));
        return text;
    }

    mpz_t magnitude_;
    std::string leading_;
    int64_t length_ = std::numeric_limits<int64_t>::max();
};

bool scientificStyle = false;

}  // namespace

void NumberUnit::SetScientific(bool scientific) {
    scientificStyle = scientific;
}

bool NumberUnit::scientific() {
    return scientificStyle;
}

std::string NumberUnit::NumUnitString(const BigDecimal& bigDecimal, int stayDot) {
    const int64_t fraction = std::max(stayDot, 0);
    // The value's plain text without its ".": the integer part (n digits) and the fraction,
    // padded with zeros. The mantissa's digits start at `offset` in it; when the value is
    // below 1 they follow "0" and the fraction's leading zeros.
    MagnitudeDigits digits(bigDecimal.Mantissa);
    // Past the unit table (70 integer digits and more) the leading group holds all but 66 of
    // them: ask for those at once, from the digit count's estimate (exact or one more), so
    // that one shortening division serves both requests below. The scientific style shows one
    // leading digit whatever the length.
    const auto estimate = static_cast<int64_t>(mpz_sizeinbase(bigDecimal.Mantissa.get_mpz_t(), 10));
    const int64_t widest = scientificStyle ? 3 : std::max<int64_t>(3, estimate + bigDecimal.Exponent - 66);
    digits.Require(widest + fraction);
    int64_t n = 1;
    int64_t offset = 0;
    if (bigDecimal.Mantissa != 0) {
        const int64_t integerDigits = digits.length() + bigDecimal.Exponent;
        if (integerDigits > 0) {
            n = integerDigits;
        } else {
            offset = 1 - integerDigits;
        }
    }
    if (n > BigDecimal::MaxDigits) {
        throw BigDecimalOverflowError("a value with " + std::to_string(n) +
                                      " integer digits is too long to display");
    }

    int64_t group = n;
    std::string unit;
    if (scientificStyle && n >= kScientificFrom) {
        group = 1;
        unit = "e" + std::to_string(n - 1);
    } else if (n >= 4) {
        group = n % 3 == 0 ? 3 : n % 3;
        const int64_t index = (n - 1) / 3 - 1;
        const auto last = static_cast<int64_t>(kUnits.size()) - 1;
        group += 3 * std::max<int64_t>(index - last, 0);
        unit = kUnits[static_cast<std::size_t>(std::min(index, last))];
    }
    digits.Require(group + fraction - offset);
    const auto append = [&](std::string& text, int64_t from, int64_t count) {
        for (int64_t i = from; i < from + count; ++i) {
            const int64_t at = i - offset;
            text += at >= 0 && at < digits.length() ? digits.Leading(at) : '0';
        }
    };
    std::string text;
    text.reserve(static_cast<std::size_t>(group + fraction + 4));
    if (bigDecimal.Sign() < 0) text += '-';
    append(text, 0, group);
    if (stayDot > 0) {
        text += '.';
        append(text, group, fraction);
    }
    text += unit;
    return text;
}

}  // namespace harbour
