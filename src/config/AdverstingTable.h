/*
 * Ties each offer's JSON key to its record through a pointer to member, so the reader can fill the
 * offers in one loop. A new offer needs a member, a row and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/AdverstItem.h"

namespace harbour {

// The four reward offers.
struct AdverstingTable {
    AdverstItem QuickService;
    AdverstItem MoreShopper;
    AdverstItem DoubleOnline;
    AdverstItem DoubleOutline;
};

// The records with their keys.
inline constexpr std::array<std::pair<std::string_view, AdverstItem AdverstingTable::*>, 4>
    kAdverstingTableRecords = {
        std::pair{"QuickService", &AdverstingTable::QuickService},
        std::pair{"MoreShopper", &AdverstingTable::MoreShopper},
        std::pair{"DoubleOnline", &AdverstingTable::DoubleOnline},
        std::pair{"DoubleOutline", &AdverstingTable::DoubleOutline},
};

}  // namespace harbour
