#pragma once

#include <string>

namespace harbour {

// The number texts of the dialogs other than coin amounts (those go through NumberUnit).
class NumberFormat {
public:
    // Up to seven significant digits without trailing zeros: 2 -> "2", 1.5 -> "1.5",
    // 100/3 -> "33.33333"; exponent form ("1E-05") only for very large or small values.
    static std::string General(float value);
    // Fixed point with two decimals: 1.5 -> "1.50".
    static std::string Fixed2(float value);
    // Fixed point, rounded half away from zero at the shortest decimal that reads back as the
    // value (2.625 -> "2.63", -0.125 -> "-0.13", 1.005 -> "1.01").
    static std::string Fixed(float value, int decimals);
};

}  // namespace harbour
