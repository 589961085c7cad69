/*
 * Lists the reward offers and gives their names as text. The enumerator values double as indexes
 * into the name table, so both have to keep the same order; since the values are also stored,
 * renumbering them would change what saved ones mean.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace harbour {

// The reward offers, as stored and passed as integers.
enum class RewardType : int32_t {
    QuickService = 0,
    MoreShopper = 1,
    Double_Online = 2,
    Double_OutLine = 3,
    HotBall = 4,
};

inline constexpr std::array<RewardType, 5> kRewardTypes = {RewardType::QuickService, RewardType::MoreShopper,
                                                           RewardType::Double_Online,
                                                           RewardType::Double_OutLine, RewardType::HotBall};

// The enumerator's name.
constexpr std::string_view RewardTypeName(RewardType reward) {
    constexpr std::array<std::string_view, 5> kNames = {"QuickService", "MoreShopper", "Double_Online",
                                                        "Double_OutLine", "HotBall"};
    // There is no range check, so the value has to be a listed enumerator: Double_OutLine, 3,
    // picks the fourth name.
    return kNames[static_cast<size_t>(reward)];
}

}  // namespace harbour
