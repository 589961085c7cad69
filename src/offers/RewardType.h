#pragma once

#include <cstdint>

namespace harbour {

// The reward offers, as stored and passed as integers.
enum class RewardType : int32_t {
    QuickService = 0,
    MoreShopper = 1,
    Double_Online = 2,
    Double_OutLine = 3,
    HotBall = 4,
};

}  // namespace harbour
