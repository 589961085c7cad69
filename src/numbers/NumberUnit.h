#pragma once

#include <string>

#include "numbers/BigDecimal.h"

namespace harbour {

// The display form of coin amounts: the leading group of at most three integer digits,
// stayDot fraction digits (cut, never rounded) and a unit suffix: 1234.5 -> "1.23K".
class NumberUnit {
public:
    // Integer parts below 4 digits get no unit. Integer parts of 70 digits or more keep the
    // table's last unit "qq" (x 10^66) and let the leading group grow: 10^69 -> "1000.00qq".
    // A negative value prints "-" and then the form of its magnitude.
    // In scientific style (a player's choice) integer parts of kScientificFrom digits or more
    // show one leading digit and "e" with the power of ten instead: 12345678 -> "1.23e7".
    static std::string NumUnitString(const BigDecimal& bigDecimal, int stayDot);

    static constexpr int kScientificFrom = 7;
    // Process-wide; unit letters unless set.
    static void SetScientific(bool scientific);
    static bool scientific();
};

}  // namespace harbour
