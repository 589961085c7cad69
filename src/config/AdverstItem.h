#pragma once

#include <cstdint>

namespace harbour {

// One reward offer: its timing, amounts and multipliers.
struct AdverstItem {
    int32_t ProfitMutifly = 0;
    int32_t FirstTime = 0;
    int32_t MinTimeInternal = 0;
    int32_t MaxTimeInternal = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t ContinueTime = 0;
    int32_t VideoStage = 0;
    int32_t DiamondReward = 0;
    int32_t CoinReward = 0;
    int32_t outLineDiamondCost = 30;
    int32_t outLineDiamondMutif = 3;
};

}  // namespace harbour
