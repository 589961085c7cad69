#pragma once

#include <cstdint>
#include <string>

namespace harbour {

// The offers' wording of amounts, one per idea, in the language in use with its plural forms.

// "20 diamonds", "1 diamond".
std::string DiamondsText(int32_t diamonds);
// "3 h 05 min" of a time span in seconds (whole minutes, rounded down).
std::string HoursMinutesText(double seconds);

}  // namespace harbour
