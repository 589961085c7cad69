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

    // Engine time since the app started is past FirstTime.
    bool noDoublecanAppear() const;
    // A whole number of seconds in [MinTimeInternal, MaxTimeInternal), drawn anew at each call.
    int32_t appearTime() const;
    // The app has been away for more than FirstTime seconds since `quitAppTime` (a wall-clock
    // stamp). A state that was never closed (stamp 0) has not been away at all.
    bool doubleOutlinecanAppear(double quitAppTime) const;
    int32_t continueTime() const { return ContinueTime; }
    // A whole number in [Min, Max), drawn anew at each call.
    int32_t value() const;
    int32_t videoStage() const { return VideoStage; }
    int32_t profitMut() const { return ProfitMutifly; }
    int32_t diamond() const { return DiamondReward; }
};

}  // namespace harbour
