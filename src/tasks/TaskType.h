#pragma once

#include <cstdint>

namespace harbour {

// The goal kind of a task; TaskConfig::type holds the value.
enum class TaskType : int32_t {
    UplevelShopToLevel = 0,
    ServerCustomerToCount = 1,
    UplevelWharfToLevel = 2,
    GainTakeOutToCount = 3,
    BuildNewShop = 4,
    AllProfitToCount = 5,
    OpenNewMap = 6,
};

}  // namespace harbour
