/*
 * Ties each offer's JSON key to the member that holds it, so that code can walk the offers in a
 * loop instead of naming them. ConfigReader looks up `name` and fills the item behind `member`
 * with every schema key that is present, without consulting `reads`. A new offer needs a member, a
 * list of keys and a row in the table.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/AdverstItem.h"

namespace harbour {

// The four reward offers.
struct AdverstingTable {
    AdverstItem QuickService;
    AdverstItem MoreShopper;
    AdverstItem DoubleOnline;
    AdverstItem DoubleOutline;
};

// An offer's record: its key, its member and the keys the game reads from it (the others keep
// their defaults).
struct AdverstRecord {
    std::string_view name;
    AdverstItem AdverstingTable::*member;
    // A view only: it points into one of the constexpr arrays below, whose static storage outlives
    // it.
    std::span<const std::string_view> reads;
};

inline constexpr std::array<std::string_view, 4> kQuickServiceReads = {"FirstTime", "MinTimeInternal",
                                                                       "MaxTimeInternal", "ContinueTime"};
inline constexpr std::array<std::string_view, 5> kMoreShopperReads = {"FirstTime", "MinTimeInternal",
                                                                      "MaxTimeInternal", "Min", "Max"};
inline constexpr std::array<std::string_view, 4> kDoubleOnlineReads = {"ContinueTime", "VideoStage",
                                                                       "DiamondReward", "ProfitMutifly"};
inline constexpr std::array<std::string_view, 2> kDoubleOutlineReads = {"FirstTime", "ProfitMutifly"};

inline constexpr std::array<AdverstRecord, 4> kAdverstingTableRecords = {{
    {"QuickService", &AdverstingTable::QuickService, kQuickServiceReads},
    {"MoreShopper", &AdverstingTable::MoreShopper, kMoreShopperReads},
    {"DoubleOnline", &AdverstingTable::DoubleOnline, kDoubleOnlineReads},
    {"DoubleOutline", &AdverstingTable::DoubleOutline, kDoubleOutlineReads},
}};

}  // namespace harbour
