#pragma once

#include <cstdint>
#include <string>

#include "numbers/BigDecimal.h"

namespace harbour {

// One task of the chain.
struct TaskConfig {
    int32_t id = 0;
    std::string title;
    int32_t type = 0;
    std::string targetMap;
    std::string targetShop;
    std::string targetValue;  // decimal text
    std::string taskDescribe;
    int32_t rewardType = 0;  // 0: coins, anything else: diamonds
    // Coins: any decimal amount; diamonds: a whole number in the 32-bit range.
    BigDecimal rewardValue;
};

}  // namespace harbour
