/*
 * Formats diamond amounts and time spans as translated text.
 */
#include "offers/OfferTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/Translation.h"

namespace harbour {

std::string DiamondsText(int32_t diamonds) {
    // Clamped for the plural choice only; the amount is printed unchanged.
    const auto count = static_cast<uint64_t>(std::max(diamonds, 0));
    return engine::NTrFormat("{0} diamond", "{0} diamonds", count, diamonds);
}

std::string HoursMinutesText(double seconds) {
    // 11159 seconds give 185 minutes, shown as 3 h 05 min.
    const auto minutes = static_cast<int64_t>(std::floor(std::max(seconds, 0.0) / 60.0));
    return engine::TrFormat("{0} h {1:02} min", minutes / 60, minutes % 60);
}

}  // namespace harbour
