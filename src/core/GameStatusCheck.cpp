/*
 * Decides whether a GameStatus is fit to use, in two stages. Check first walks kGameStatusFields
 * and throws GameStatusRangeError at the first value outside the fixed limits; then, if a
 * configuration is given, it lowers levels and counts that exceed that configuration. Because
 * every range test comes before any clamp, a record that fails a range is left unmodified.
 * CheckCoin can also be used by itself to test a coin's size.
 */
#include "core/GameStatusCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <variant>

#include "config/ConfigLimits.h"
#include "engine/Log.h"

namespace harbour {
namespace {

[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw GameStatusRangeError(field + " " + problem);
}

// Both ends are allowed. The 64-bit parameters take any int32_t without loss.
void InRange(const std::string& field, int64_t value, int64_t highest) {
    if (value < 0) Fail(field, "is " + std::to_string(value) + ", below 0");
    if (value > highest) Fail(field, "is " + std::to_string(value) + ", above " + std::to_string(highest));
}

void TimeStamp(const std::string& field, double value, double now) {
    // The finite test is needed because NaN makes both comparisons false and would pass. Zero, the
    // value of a stamp never set, is accepted.
    if (!std::isfinite(value) || value < 0) Fail(field, "is not a time stamp");
    if (value > now + GameStatusCheck::kFutureSeconds) Fail(field, "lies too far in the future");
}

void ShopInRange(const std::string& name, const ShopStatus& shop) {
    InRange(name + ".level", shop.level, ConfigLimits::kMaxLevel);
    InRange(name + ".saleManCount", shop.saleManCount, ConfigLimits::kMaxTableEntries);
    InRange(name + ".salaryLevel", shop.salaryLevel, ConfigLimits::kMaxTableEntries);
}

// Lowers `value` to `highest` with a log line.
void Clamp(const std::string& field, int32_t& value, int32_t highest, const char* what) {
    // Only the upper side is handled; negative values have already been rejected by InRange.
    if (value <= highest) return;
    engine::Log::Warning("save: {} is {}, above the configuration's {} {}; lowered to it", field, value, what,
                         highest);
    value = highest;
}

void ClampToConfig(GameStatus& status, const GameConfig& config) {
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        const Shop* record = config.GetShopConfig(type);
        ShopStatus& shop = *status.Shop(type);
        const std::string name(ShopTypeName(type));
        // The max with 0 keeps a negative configured maximum from pushing a level below zero.
        Clamp(name + ".level", shop.level, std::max(record->max_level, 0), "max_level");
        Clamp(name + ".saleManCount", shop.saleManCount, record->maxEmployeeCount(), "employee_price length");
        if (type != ShopType::TouristWharf) {
            // Salary levels count from 0, so 5 configured levels allow at most 4, and none at all
            // gives 0 rather than -1.
            Clamp(name + ".salaryLevel", shop.salaryLevel, std::max(record->maxSalaryLevel() - 1, 0),
                  "highest salary level");
        }
    }
    // The task count itself is allowed, one past the last index: with 10 tasks, 10 stays and 11
    // becomes 10.
    Clamp("taskLevel", status.taskLevel, static_cast<int32_t>(config.Task.size()), "task count");
}

}  // namespace

void GameStatusCheck::CheckCoin(const BigDecimal& coin) {
    constexpr auto kLimit = static_cast<size_t>(ConfigLimits::kMaxDecimalDigits);
    // GMP ignores the sign here and returns either the exact digit count or one more.
    size_t digits = mpz_sizeinbase(coin.Mantissa.get_mpz_t(), 10);
    // The estimate may be one too many; only then is the exact count worth its cost.
    if (digits == kLimit + 1) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, kLimit);
        // A magnitude below 10^kLimit has at most kLimit digits. Were the limit 3, 999 estimated
        // as 4 would drop to 3, while 1000 would stay at 4 and fail.
        if (mpz_cmpabs(coin.Mantissa.get_mpz_t(), power.get_mpz_t()) < 0) --digits;
    }
    // The exponent is bounded too, since a short mantissa can still stand for a huge number.
    // Widening before abs keeps the lowest 32-bit value from overflowing.
    if (digits > kLimit || std::abs(static_cast<int64_t>(coin.Exponent)) > ConfigLimits::kMaxDecimalDigits) {
        Fail("Coin", "has more than " + std::to_string(ConfigLimits::kMaxDecimalDigits) + " digits");
    }
}

void GameStatusCheck::Check(GameStatus& status, const GameConfig* config, double now) {
    for (const GameStatusField& field : kGameStatusFields) {
        const std::string name(field.name);
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(status.*member)>;
                const Value& value = status.*member;
                if constexpr (std::is_same_v<Value, int32_t>) {
                    const bool tableIndex =
                        name == "taskLevel" || name == "newPlayerTeachLevel" || name == "newPlayerProccess";
                    // For the other integers INT32_MAX can't be exceeded, so only the test for
                    // negatives matters.
                    InRange(name, value, tableIndex ? ConfigLimits::kMaxTableEntries : INT32_MAX);
                } else if constexpr (std::is_same_v<Value, double>) {
                    TimeStamp(name, value, now);
                } else if constexpr (std::is_same_v<Value, BigDecimal>) {
                    CheckCoin(value);
                    // CheckCoin looks at size alone, so the sign needs its own test.
                    if (sgn(value.Mantissa) < 0) Fail(name, "is negative");
                } else {
                    ShopInRange(name, value);
                }
            },
            field.member);
    }
    // Runs after the loop, so the clamps see only values already within the fixed limits.
    if (config) ClampToConfig(status, *config);
}

}  // namespace harbour
