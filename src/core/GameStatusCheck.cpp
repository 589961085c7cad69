/*
 * Decides whether a loaded player record can be played and adapts it to the current configuration
 * without losing what was saved. Check first tests the fields, throwing for numbers outside fixed
 * limits and replacing bad time stamps, then lowers what exceeds the configuration's tables and
 * returns the saved originals. RaiseToHeld takes that returned record and undoes the lowering, so
 * the two work as a pair. FitCoin brings a coin within the limits that CheckCoin enforces.
 */
#include "core/GameStatusCheck.h"

#include <algorithm>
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

void InRange(const std::string& field, int64_t value, int64_t highest) {
    if (value < 0) Fail(field, "is " + std::to_string(value) + ", below 0");
    if (value > highest) Fail(field, "is " + std::to_string(value) + ", above " + std::to_string(highest));
}

// A stamp that no clock can have written here, or that a clock set far back makes lie years
// ahead, becomes now: a wrong clock is no damage, and it pays no offline income.
void TimeStamp(const std::string& field, double& value, double now) {
    // The finite test is needed because a NaN would pass both comparisons. Zero is accepted, since
    // a new record holds it, and so is a stamp exactly kFutureSeconds ahead.
    const char* problem = !std::isfinite(value) || value < 0              ? "is not a time stamp"
                          : value > now + GameStatusCheck::kFutureSeconds ? "lies too far in the future"
                                                                          : nullptr;
    if (problem == nullptr) return;
    engine::Log::Warning("save: {} {} ({}); set to now ({}), as if the game had just been closed", field,
                         problem, value, now);
    value = now;
}

void ShopInRange(const std::string& name, const ShopStatus& shop) {
    InRange(name + ".level", shop.level, ConfigLimits::kMaxLevel);
    InRange(name + ".saleManCount", shop.saleManCount, ConfigLimits::kMaxTableEntries);
    InRange(name + ".salaryLevel", shop.salaryLevel, ConfigLimits::kMaxTableEntries);
}

// Lowers `value` to `highest` for play, keeping the saved value in `held`, with a log line.
void Clamp(const std::string& field, int32_t& value, int32_t& held, int32_t highest, const char* what) {
    // When nothing is lowered, `held` keeps its zero, which RaiseToHeld later ignores. A level of
    // 12 with a highest of 10 leaves 10 in `value` and 12 in `held`.
    if (value <= highest) return;
    engine::Log::Warning("save: {} is {}, above the configuration's {} {}; played as {}, and saved as {}",
                         field, value, what, highest, highest, value);
    held = value;
    value = highest;
}

GameStatus ClampToConfig(GameStatus& status, const GameConfig& config) {
    GameStatus held;
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        const auto type = static_cast<ShopType>(i);
        const Shop* record = config.GetShopConfig(type);
        ShopStatus& shop = *status.Shop(type);
        ShopStatus& kept = *held.Shop(type);
        const std::string name(ShopTypeName(type));
        // The floor of 0 keeps a negative max_level from turning the played level negative.
        Clamp(name + ".level", shop.level, kept.level, std::max(record->max_level, 0), "max_level");
        Clamp(name + ".saleManCount", shop.saleManCount, kept.saleManCount, record->maxEmployeeCount(),
              "employee_price length");
        if (type != ShopType::TouristWharf) {
            // Salary levels count from 0, so a maxSalaryLevel() of 5 allows at most 4; a result of
            // -1 from an empty table becomes 0.
            Clamp(name + ".salaryLevel", shop.salaryLevel, kept.salaryLevel,
                  std::max(record->maxSalaryLevel() - 1, 0), "highest salary level");
        }
    }
    // The limit is the count itself, not the last index: with 20 tasks a taskLevel of 20 stays and
    // 21 becomes 20.
    Clamp("taskLevel", status.taskLevel, held.taskLevel, static_cast<int32_t>(config.Task.size()),
          "task count");
    return held;
}

}  // namespace

void GameStatusCheck::CheckCoin(const BigDecimal& coin) {
    constexpr auto kLimit = static_cast<size_t>(ConfigLimits::kMaxDecimalDigits);
    size_t digits = mpz_sizeinbase(coin.Mantissa.get_mpz_t(), 10);
    // The estimate may be one too many; only then is the exact count worth its cost.
    if (digits == kLimit + 1) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, kLimit);
        // The power is the smallest number with kLimit + 1 digits, so anything below it fits. With
        // a limit of 3, 999 may be estimated at 4 digits, but it is below 1000 and counts as 3.
        if (mpz_cmpabs(coin.Mantissa.get_mpz_t(), power.get_mpz_t()) < 0) --digits;
    }
    // Widened to 64 bits before abs, because the lowest int32_t has no positive counterpart in its
    // own type.
    if (digits > kLimit || std::abs(static_cast<int64_t>(coin.Exponent)) > ConfigLimits::kMaxDecimalDigits) {
        Fail("Coin", "has more than " + std::to_string(ConfigLimits::kMaxDecimalDigits) + " digits");
    }
}

bool GameStatusCheck::FitCoin(BigDecimal& coin) {
    constexpr int64_t kLimit = ConfigLimits::kMaxDecimalDigits;
    mpz_class mantissa = coin.Mantissa;
    int64_t exponent = coin.Exponent;
    const auto power = [](int64_t n) {
        mpz_class result;
        mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(n));
        return result;
    };
    const auto digits = [&] {
        auto count = static_cast<int64_t>(mpz_sizeinbase(mantissa.get_mpz_t(), 10));  // or one more
        // Corrects the estimate: 99 taken for 3 digits is below 100, so it has 2. A count of 1 is
        // already exact, which also covers zero.
        if (count > 1 && mpz_cmpabs(mantissa.get_mpz_t(), power(count - 1).get_mpz_t()) < 0) --count;
        return count;
    };
    // Digits past the limit at the end go, cut toward zero.
    const auto drop = [&](int64_t count) {
        // Raising the exponent by the digits removed keeps the magnitude: dropping 2 from 12345
        // with exponent 0 gives 123 with exponent 2.
        mpz_tdiv_q(mantissa.get_mpz_t(), mantissa.get_mpz_t(), power(count).get_mpz_t());
        exponent += count;
    };
    // The order matters: each drop raises the exponent, so the upper limit can only be tested
    // after both.
    if (const int64_t count = digits(); count > kLimit) drop(count - kLimit);
    if (exponent < -kLimit) drop(-kLimit - exponent);
    if (exponent > kLimit) {
        // The exponent's excess moves into the mantissa, or the coin is the most a save holds.
        const int64_t excess = exponent - kLimit;
        // With a limit of 3, mantissa 5 and exponent 5 become 500 and 3, the same value; mantissa
        // 50 would need 4 digits and becomes 999. The sign is kept.
        mantissa = digits() + excess <= kLimit ? mpz_class(mantissa * power(excess))
                                               : mpz_class((power(kLimit) - 1) * sgn(mantissa));
        exponent = kLimit;
    }
    if (sgn(mantissa) == 0) exponent = 0;
    // Compares the parts, not the value, so a coin that was only rewritten, such as 5 with
    // exponent 5 above, also counts as changed.
    if (mantissa == coin.Mantissa && exponent == coin.Exponent) return false;
    coin = BigDecimal(std::move(mantissa), static_cast<int32_t>(exponent));
    return true;
}

GameStatus GameStatusCheck::Check(GameStatus& status, const GameConfig* config, double now) {
    for (const GameStatusField& field : kGameStatusFields) {
        const std::string name(field.name);
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(status.*member)>;
                Value& value = status.*member;
                if constexpr (std::is_same_v<Value, int32_t>) {
                    // These three positions get the tighter table limit; the other plain counts
                    // may use the whole non-negative range.
                    const bool tableIndex =
                        name == "taskLevel" || name == "newPlayerTeachLevel" || name == "newPlayerProccess";
                    InRange(name, value, tableIndex ? ConfigLimits::kMaxTableEntries : INT32_MAX);
                } else if constexpr (std::is_same_v<Value, double>) {
                    TimeStamp(name, value, now);
                } else if constexpr (std::is_same_v<Value, BigDecimal>) {
                    CheckCoin(value);
                    // CheckCoin looks only at size and ignores the sign, so a negative coin needs
                    // its own test.
                    if (sgn(value.Mantissa) < 0) Fail(name, "is negative");
                } else {
                    ShopInRange(name, value);
                }
            },
            field.member);
    }
    // Runs after the range checks, so the values being lowered are known not to be negative.
    // Without a configuration the all-zero result makes RaiseToHeld change nothing.
    return config ? ClampToConfig(status, *config) : GameStatus{};
}

void GameStatusCheck::RaiseToHeld(GameStatus& status, const GameStatus& held) {
    for (int32_t i = 0; i < kShopTypeCount; ++i) {
        ShopStatus& shop = *status.Shop(static_cast<ShopType>(i));
        const ShopStatus& kept = *held.Shop(static_cast<ShopType>(i));
        // Taking the larger value restores what was lowered and keeps progress made since: held 12
        // against played 10 gives 12, while held 0 leaves a level of 7 alone.
        shop.level = std::max(shop.level, kept.level);
        shop.saleManCount = std::max(shop.saleManCount, kept.saleManCount);
        shop.salaryLevel = std::max(shop.salaryLevel, kept.salaryLevel);
    }
    status.taskLevel = std::max(status.taskLevel, held.taskLevel);
}

}  // namespace harbour
