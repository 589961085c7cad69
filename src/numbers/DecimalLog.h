#pragma once

#include <optional>

#include "numbers/BigDecimal.h"

namespace harbour {

// log10 of a positive amount, none for zero or less; exact enough for any number of digits.
std::optional<double> DecimalLog10(const BigDecimal& value);

}  // namespace harbour
