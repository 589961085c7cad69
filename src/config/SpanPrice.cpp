#include "config/SpanPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "config/NextPrice.h"
#include "numbers/BigDecimalErrors.h"
#include "numbers/DecimalLog.h"

namespace harbour {

namespace {

// 1 + r + r^2 + ... + r^(count - 1), exactly. With r = a / b (b a power of ten, 1 for a whole r)
// the sum is (a^count - b^count) / ((a - b) b^(count - 1)), and a - b divides a^count - b^count
// as whole numbers: a few big products where adding the terms would take count of them.
BigDecimal GeometricSum(const BigDecimal& ratio, int32_t count) {
    mpz_class a = ratio.Mantissa;
    mpz_class b = 1;
    int32_t exponent = ratio.Exponent;
    if (exponent > 0) {
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
        a *= scale;
        exponent = 0;
    } else {
        mpz_ui_pow_ui(b.get_mpz_t(), 10, static_cast<unsigned long>(-int64_t{exponent}));
    }
    if (a == b) return BigDecimal(count);
    const int64_t sumExponent = int64_t{exponent} * (count - 1);
    if (sumExponent < std::numeric_limits<int32_t>::min())
        throw BigDecimalOverflowError("the sum of " + std::to_string(count) +
                                      " levels needs too many digits");
    mpz_class high;
    mpz_class low;
    mpz_pow_ui(high.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(count));
    mpz_pow_ui(low.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(count));
    high -= low;
    const mpz_class step = a - b;
    mpz_divexact(high.get_mpz_t(), high.get_mpz_t(), step.get_mpz_t());
    return BigDecimal(std::move(high), static_cast<int32_t>(sumExponent));
}

BigDecimal GrowthRatio(const Shop& shop) {
    return BigDecimal(1) + BigDecimal(static_cast<double>(shop.grow_cost));
}

// A first guess at how many levels `coins` pay for when the first costs `first` and each next
// 1 + `growth` times the one before; the exact test then settles it.
int32_t EstimateCount(const BigDecimal& first, double growth, const BigDecimal& coins, int32_t left) {
    const std::optional<double> coinsLog = DecimalLog10(coins);
    const std::optional<double> firstLog = DecimalLog10(first);
    if (!coinsLog || !firstLog) return 1;
    const double times = *coinsLog - *firstLog;  // log10(coins / first)
    double count = 0.0;
    if (growth <= 1e-12) {
        count = times > 9.5 ? static_cast<double>(left) : std::pow(10.0, times);
    } else {
        // coins / first = ((1 + g)^n - 1) / g, so n = log10(1 + g coins / first) / log10(1 + g).
        const double sum =
            times > 300.0 ? times + std::log10(growth) : std::log10(1.0 + std::pow(10.0, times) * growth);
        count = sum / std::log10(1.0 + growth);
    }
    if (!(count >= 1.0)) return 1;
    return count >= static_cast<double>(left) ? left : static_cast<int32_t>(count);
}

}  // namespace

int32_t SpanPrice::Wanted(BuyAmount amount, int32_t left) {
    switch (amount) {
        case BuyAmount::One:
            return std::min(left, 1);
        case BuyAmount::Ten:
            return std::min(left, 10);
        case BuyAmount::Hundred:
            return std::min(left, 100);
        case BuyAmount::Max:
            break;
    }
    return left;
}

BigDecimal SpanPrice::UpgradeTotal(const Shop& shop, int32_t level, int32_t count) {
    if (count < 1) return BigDecimal();
    return shop.GetNextUpLevelShopCost(level) * GeometricSum(GrowthRatio(shop), count);
}

Span SpanPrice::Upgrade(const Shop& shop, int32_t level, BuyAmount amount, const BigDecimal& coins) {
    const int32_t left = std::max(shop.max_level - std::max(level, 0), 0);
    if (left == 0 || shop.IsMaxLevelShop(level)) return {};
    const BigDecimal first = shop.GetNextUpLevelShopCost(level);
    if (amount != BuyAmount::Max || coins < first) {
        const int32_t count = amount == BuyAmount::Max ? 1 : Wanted(amount, left);
        return {count, count == 1 ? first : UpgradeTotal(shop, level, count)};
    }
    const BigDecimal ratio = GrowthRatio(shop);
    // The answer lies in [low, high]; one level is known to fit. The estimate is off by a level
    // at most but where doubles run out, and the search settles what it leaves.
    int32_t low = 1;
    int32_t high = left;
    const auto probe = [&](int32_t count) {
        if (count <= low || count > high) return;
        if (first * GeometricSum(ratio, count) <= coins) {
            low = count;
        } else {
            high = count - 1;
        }
    };
    const int32_t guess = EstimateCount(first, static_cast<double>(shop.grow_cost), coins, left);
    probe(guess);
    probe(guess + 1);
    probe(guess - 1);
    while (low < high) probe(low + (high - low + 1) / 2);
    return {low, low == 1 ? first : first * GeometricSum(ratio, low)};
}

Span SpanPrice::WharfExpansion(const Shop& wharf, int32_t level, BuyAmount amount, const BigDecimal& coins) {
    // The wharf's levels are a short table: its entries are added one by one.
    Span span;
    const int32_t wanted = Wanted(amount, wharf.maxEmployeeCount());
    for (int32_t next = level; span.count < wanted; ++next) {
        const std::optional<BigDecimal> price = NextPrice::WharfExpansion(wharf, next);
        if (!price) break;
        BigDecimal total = span.total + *price;
        if (amount == BuyAmount::Max && span.count > 0 && total > coins) break;
        span.total = std::move(total);
        ++span.count;
        if (amount == BuyAmount::Max && span.total > coins) break;
    }
    return span;
}

}  // namespace harbour
