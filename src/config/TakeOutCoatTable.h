#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/TakeOutCoatConfig.h"

namespace harbour {

// The take-out boats' record and the balloon's records by VIP level. Only VANS and VIP_1 must be
// in the file; a record left out reads as empty (every draw type 0, payouts and waits 0).
struct TakeOutCoatTable {
    TakeOutCoatConfig VANS;
    TakeOutCoatConfig VIP_1;
    TakeOutCoatConfig VIP_2;
    TakeOutCoatConfig VIP_3;
    TakeOutCoatConfig VIP_4;
    TakeOutCoatConfig VIP_5;
    TakeOutCoatConfig VIP_6;
    TakeOutCoatConfig VIP_7;
    TakeOutCoatConfig VIP_8;
    TakeOutCoatConfig VIP_9;
    TakeOutCoatConfig VIP_10;
    TakeOutCoatConfig VIP_11;
    TakeOutCoatConfig VIP_12;
    TakeOutCoatConfig VIP_13;
    TakeOutCoatConfig VIP_14;
    TakeOutCoatConfig VIP_15;
    TakeOutCoatConfig VIP_16;
};

// The records with their keys, VANS first.
inline constexpr std::array<std::pair<std::string_view, TakeOutCoatConfig TakeOutCoatTable::*>, 17>
    kTakeOutCoatTableRecords = {
        std::pair{"VANS", &TakeOutCoatTable::VANS},     std::pair{"VIP_1", &TakeOutCoatTable::VIP_1},
        std::pair{"VIP_2", &TakeOutCoatTable::VIP_2},   std::pair{"VIP_3", &TakeOutCoatTable::VIP_3},
        std::pair{"VIP_4", &TakeOutCoatTable::VIP_4},   std::pair{"VIP_5", &TakeOutCoatTable::VIP_5},
        std::pair{"VIP_6", &TakeOutCoatTable::VIP_6},   std::pair{"VIP_7", &TakeOutCoatTable::VIP_7},
        std::pair{"VIP_8", &TakeOutCoatTable::VIP_8},   std::pair{"VIP_9", &TakeOutCoatTable::VIP_9},
        std::pair{"VIP_10", &TakeOutCoatTable::VIP_10}, std::pair{"VIP_11", &TakeOutCoatTable::VIP_11},
        std::pair{"VIP_12", &TakeOutCoatTable::VIP_12}, std::pair{"VIP_13", &TakeOutCoatTable::VIP_13},
        std::pair{"VIP_14", &TakeOutCoatTable::VIP_14}, std::pair{"VIP_15", &TakeOutCoatTable::VIP_15},
        std::pair{"VIP_16", &TakeOutCoatTable::VIP_16},
};

}  // namespace harbour
