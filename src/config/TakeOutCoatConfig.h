#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/BigDecimal.h"

namespace harbour {

// The payout table of the take-out boats or of one VIP level of the balloon. The arrays are
// parallel and indexed by payout type.
struct TakeOutCoatConfig {
    std::string id;
    int32_t cash_probability = 0;
    std::vector<int32_t> probabilities;  // percent chance of each type
    std::vector<int32_t> min_amount;     // hundredths of a minute of income
    std::vector<int32_t> max_amount;     // upper bound, excluded
    std::vector<int32_t> min_wait_time;  // seconds
    std::vector<int32_t> max_wait_time;  // upper bound, excluded
    int32_t start_time = 0;
    int32_t gemstone = 0;

    // True once the engine time since the app started has reached start_time.
    bool canAppear() const;
    int32_t diamond() const { return gemstone; }

    // A type drawn by the percentages; a shortfall below 100 goes to type 0.
    int32_t GetRandomCoatType() const;
    // allProfit (income per minute) times a drawn factor of the type's amount range.
    BigDecimal GetEarnMoney(int32_t type, const BigDecimal& allProfit) const;
    // A whole number of seconds drawn from the type's wait range.
    float GetWaitTime(int32_t type) const;
};

}  // namespace harbour
