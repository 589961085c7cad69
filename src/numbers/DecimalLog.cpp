#include "numbers/DecimalLog.h"

#include <cmath>
#include <limits>

namespace harbour {

std::optional<double> DecimalLog10(const BigDecimal& value) {
    if (value.Sign() <= 0) return std::nullopt;
    // The mantissa is fraction * 2^bits, the fraction in [0.5, 1).
    long bits = 0;
    const double fraction = mpz_get_d_2exp(&bits, value.Mantissa.get_mpz_t());
    // Through the whole double where the mantissa fits one, so that a power of ten comes out whole.
    const double mantissa = bits <= std::numeric_limits<double>::max_exponent
                                ? std::log10(std::ldexp(fraction, static_cast<int>(bits)))
                                : std::log10(fraction) + static_cast<double>(bits) * std::log10(2.0);
    return mantissa + value.Exponent;
}

}  // namespace harbour
