#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace harbour {

// The stored status of one building, copied on every read and write. For a shop: its level,
// whether it is built, its salesmen and their salary level. For the TouristWharf: the
// advertising level, whether its status was initialised, the wharf level and the configured
// salary level. All zero is a building that is not built.
struct ShopStatus {
    int32_t level = 0;
    bool isOpen = false;
    int32_t saleManCount = 0;
    int32_t salaryLevel = 0;

    friend bool operator==(const ShopStatus&, const ShopStatus&) = default;
};

// The fields of ShopStatus in declaration order (their order in the save file), for the
// save file and JSON mappings.
struct ShopStatusField {
    std::string_view name;
    std::variant<int32_t ShopStatus::*, bool ShopStatus::*> member;
};

inline constexpr std::array<ShopStatusField, 4> kShopStatusFields = {{
    {"level", &ShopStatus::level},
    {"isOpen", &ShopStatus::isOpen},
    {"saleManCount", &ShopStatus::saleManCount},
    {"salaryLevel", &ShopStatus::salaryLevel},
}};

}  // namespace harbour
