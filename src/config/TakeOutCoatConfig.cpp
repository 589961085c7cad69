/*
 * Draws the type, payout and wait of a take-out offer from one record. The type from
 * GetRandomCoatType is the index that GetEarnMoney and GetWaitTime then use in the parallel
 * arrays.
 */
#include "config/TakeOutCoatConfig.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace harbour {

namespace {

// The entry of a payout type; a type outside the array reads the nearest entry, an empty
// array 0.
int32_t TypeEntry(const std::vector<int32_t>& entries, int32_t type) {
    if (entries.empty()) return 0;
    return entries[static_cast<size_t>(
        std::clamp<int32_t>(type, 0, static_cast<int32_t>(entries.size()) - 1))];
}

}  // namespace

bool TakeOutCoatConfig::canAppear() const {
    return engine::Time::time() >= static_cast<float>(start_time);
}

int32_t TakeOutCoatConfig::GetRandomCoatType() const {
    const int draw = engine::Random::Range(0, 100);
    int64_t sum = 0;
    for (size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        // The running sum makes bands: with 50, 30 and 20, a draw of 65 is not below 50 but is
        // below 80, which gives type 1.
        if (draw < sum) return static_cast<int32_t>(i);
    }
    return 0;
}

BigDecimal TakeOutCoatConfig::GetEarnMoney(int32_t type, const BigDecimal& allProfit) const {
    const int hundredths = engine::Random::Range(TypeEntry(min_amount, type), TypeEntry(max_amount, type));
    // Bounds of 150 and 300 draw 150 to 299, a factor of 1.5 to 2.99.
    const float factor = static_cast<float>(hundredths) / 100.0f;
    return allProfit * BigDecimal(factor);
}

float TakeOutCoatConfig::GetWaitTime(int32_t type) const {
    return static_cast<float>(
        engine::Random::Range(TypeEntry(min_wait_time, type), TypeEntry(max_wait_time, type)));
}

}  // namespace harbour
