#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/AdverstingTable.h"
#include "config/NewPlayerTeachConfig.h"
#include "config/ShopConifgTable.h"
#include "config/ShopType.h"
#include "config/TakeOutCoatTable.h"
#include "config/TaskConfig.h"

namespace harbour {

// The whole configuration: read once from JSON (ConfigReader) and never written.
struct GameConfig {
    std::string Initial_gold;  // decimal text
    ShopConifgTable ShopConfig;
    TakeOutCoatTable TakeOutCoat;
    AdverstingTable Adversting;
    std::vector<TaskConfig> Task;
    NewPlayerTeachConfig NewPlayerTeach;

    // Coins of a fresh state, as decimal text.
    const std::string& initCoin() const { return Initial_gold; }
    // The building's record; none for a value outside 0 to 23.
    const Shop* GetShopConfig(ShopType type) const;
    // 0 gives VANS, 1 to 8 give VIP_1 to VIP_8; none for any other value.
    const TakeOutCoatConfig* GetTakeOutCoatConfig(int32_t vipLevel) const;
    // The task at that index; none past the end of the chain (or below 0).
    const TaskConfig* GetCurrentTaskConfig(int32_t taskLevel) const;
};

}  // namespace harbour
