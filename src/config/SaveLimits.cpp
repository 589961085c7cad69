/*
 * Compares the table sizes of two configurations and folds every shortfall into at most one
 * warning. The buildings come first, in ShopType order, then the task chain, so the message names
 * the earliest shortfalls in that order.
 */
#include "config/SaveLimits.h"

#include <algorithm>
#include <string>

#include "config/ShopType.h"

namespace harbour {

namespace {

// How many of the lowered tables one warning names before it counts the rest.
constexpr size_t kNamed = 3;

}  // namespace

std::vector<ConfigIssue> SaveLimitWarnings(const GameConfig& config, const GameConfig& reference) {
    std::vector<std::string> lowered;
    const auto lower = [&](const std::string& path, size_t value, size_t shipped) {
        if (value < shipped)
            lowered.push_back(path + " " + std::to_string(value) + " < " + std::to_string(shipped));
    };
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        const Shop* shop = config.GetShopConfig(type);
        const Shop* shipped = reference.GetShopConfig(type);
        if (shop == nullptr || shipped == nullptr) continue;
        const std::string path = "ShopConfig." + std::string(ShopTypeName(type));
        // A negative max_level counts as 0; cast directly, -1 would become the largest size_t and
        // hide the shortfall.
        lower(path + ".max_level", static_cast<size_t>(std::max(shop->max_level, 0)),
              static_cast<size_t>(std::max(shipped->max_level, 0)));
        // For the tourist wharf this size caps the wharf level, while max_level caps its
        // advertising.
        lower(path + ".employee_price", shop->employee_price.size(), shipped->employee_price.size());
        lower(path + ".salary_price", shop->salary_price.size(), shipped->salary_price.size());
    }
    lower("Task", config.Task.size(), reference.Task.size());
    if (lowered.empty()) return {};
    std::string named;
    // With five shortfalls the text names three and ends in "and 2 more"; with two, min stops the
    // loop at the end of the list.
    for (size_t i = 0; i < std::min(lowered.size(), kNamed); ++i) named += (i == 0 ? "" : ", ") + lowered[i];
    if (lowered.size() > kNamed) named += " and " + std::to_string(lowered.size() - kNamed) + " more";
    return {{ConfigIssue::Severity::Warning, "",
             "this configuration lowers what saves may hold: its tables are smaller than the shipped "
             "configuration's (" +
                 named + "); a save beyond them plays within them and keeps what it holds"}};
}

}  // namespace harbour
