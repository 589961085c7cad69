#include "config/Shop.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace harbour {

namespace {

// The entry at index, clamped into the array; null for an empty array.
template <class T>
const T* ClampedEntry(const std::vector<T>& entries, int64_t index) {
    if (entries.empty()) return nullptr;
    const int64_t last = static_cast<int64_t>(entries.size()) - 1;
    return &entries[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))];
}

const std::string& TextEntry(const std::vector<std::string>& texts, int64_t index) {
    static const std::string empty;
    const std::string* text = ClampedEntry(texts, index);
    return text ? *text : empty;
}

BigDecimal DecimalEntry(const std::vector<std::string>& texts, int64_t index) {
    const std::string* text = ClampedEntry(texts, index);
    return text ? BigDecimal::Parse(*text) : BigDecimal(0);
}

}  // namespace

const std::string& Shop::uplevelDesctibe() const {
    return TextEntry(extension, 0);
}
const std::string& Shop::noUplevelDesctibe() const {
    return TextEntry(extension, 1);
}
const std::string& Shop::employDesctibe() const {
    return TextEntry(employ, 0);
}
const std::string& Shop::noEmployDesctibe() const {
    return TextEntry(employ, 1);
}
const std::string& Shop::addSalaryDesctibe() const {
    return TextEntry(upgrade, 0);
}
const std::string& Shop::noAddSalaryDesctibe() const {
    return TextEntry(upgrade, 1);
}
const std::string& Shop::canBuildDescribe() const {
    return TextEntry(Construction, 0);
}
const std::string& Shop::noBuildDescribe() const {
    return TextEntry(Construction, 1);
}

int32_t Shop::GetCurrentLevelStage(int32_t level) const {
    const auto n = static_cast<int32_t>(bonus_level.size());
    if (n < 1) return 0;
    for (int32_t i = 0; i < n - 1; ++i) {
        if (bonus_level[static_cast<size_t>(i)] <= level && level < bonus_level[static_cast<size_t>(i) + 1]) {
            return i;
        }
    }
    return n - 1;
}

int32_t Shop::GetStagePointLevel(int32_t levelStage) const {
    const int32_t* level = ClampedEntry(bonus_level, levelStage);
    return level ? *level : 0;
}

float Shop::GetStageBonus(int32_t levelStage) const {
    const float* bonus = ClampedEntry(bonus_parameter, levelStage);
    return bonus ? *bonus : 1.0f;
}

const std::string& Shop::GetGoddName(int32_t levelStage) const {
    return TextEntry(CurrentGoodName, levelStage);
}

BigDecimal Shop::GetShopSellPrice(int32_t level) const {
    BigDecimal price = startSellPrice();
    BigDecimal step = BigDecimal(static_cast<double>(grow_production)) * price;
    // A stage can only begin at a level that bonus_level lists; every level between two such
    // levels adds the same step, so a run of k levels adds k x step at once. k is whole, so
    // the sum has the same mantissa and exponent as k single additions.
    int32_t reached = 0;
    const auto advance = [&](int32_t to) {
        if (to <= reached) return;
        price += step * BigDecimal(to - reached);
        reached = to;
    };
    std::vector<int32_t> starts = bonus_level;
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (const int32_t start : starts) {
        if (start < 1) continue;
        if (start > level) break;
        const int32_t stage = GetCurrentLevelStage(start);
        if (start != GetStagePointLevel(stage)) continue;
        advance(start);
        if (stage != 0) step *= BigDecimal(stage);
        price *= BigDecimal(static_cast<double>(GetStageBonus(stage)));
    }
    advance(level);
    return price;
}

BigDecimal Shop::GetNextUpLevelShopCost(int32_t level) const {
    // cost + g x cost is cost x (1 + g) with the same mantissa and exponent in exact
    // arithmetic, so level such steps are one power of (1 + g).
    BigDecimal cost(base_cost);
    if (level < 1) return cost;
    const BigDecimal factor = BigDecimal(1) + BigDecimal(static_cast<double>(grow_cost));
    cost *= BigDecimal::Power(factor, static_cast<uint32_t>(level));
    return cost;
}

float Shop::GetSalemanSpeed(int32_t salaryLevel) const {
    const float base = 60.0f / start_speed;
    return base + (base * 0.05f) * static_cast<float>(salaryLevel);
}

float Shop::GetSalemanAddSpeedScale(int32_t salaryLevel) const {
    const float* bonus = ClampedEntry(salary_bonus, salaryLevel);
    return bonus ? *bonus * 100.0f : 0.0f;
}

BigDecimal Shop::GetNextSalemanSalary(int32_t salaryLevel) const {
    return DecimalEntry(salary_price, static_cast<int64_t>(salaryLevel) + 1);
}

BigDecimal Shop::GetEmployeeSalemanCost(int32_t saleManCount) const {
    return DecimalEntry(employee_price, saleManCount);
}

int32_t Shop::WharfGetBerthCount(int32_t level, const GameController*) const {
    if (level <= 0) return 0;
    float perLevel = 0.0f;
    if (!salary_price.empty()) {
        const std::string& text = salary_price.front();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), perLevel);
        if (error != std::errc{} || end != text.data() + text.size()) perLevel = 0.0f;
    }
    const float extra = perLevel * static_cast<float>(level - 1);
    if (std::isnan(extra)) return 1;
    // Truncating a float outside the int range is undefined; hold it to the largest float inside.
    constexpr float kLimit = 2147483520.0f;
    return static_cast<int32_t>(std::clamp(extra, -kLimit, kLimit)) + 1;
}

BigDecimal Shop::WharfGetUpdateLevelCost(int32_t level) const {
    return DecimalEntry(employee_price, level);
}

float Shop::WharfGetShipStreamSpeed(int32_t advertisinglevel) const {
    const auto start = static_cast<float>(startSellPrice());
    return start + (start * grow_production) * static_cast<float>(advertisinglevel);
}

}  // namespace harbour
