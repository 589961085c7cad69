#pragma once

#include <cstdint>

namespace harbour {

// The dialogs of the town scene. The numbers are fixed: they travel as the first argument of
// the game controller's dialog events, which declares the type without naming any of them.
enum class Dialog : int32_t {
    ShopInfoDialog = 0,
    BuildListDialog = 1,
    ParkingInfoDialog = 2,
    MoreShopperDialog = 3,
    QuickServiceDialog = 4,
    DoubleOnlineDialog = 5,
    OutlineDialog = 6,
    VIPHotBallDialog = 7,
    DiamondDialog = 10,
    TaskDialog = 11,
    TextDialog = 13,
};

}  // namespace harbour
