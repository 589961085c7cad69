// BigDecimal operations beside the same work done directly on mpz_class. Each pair of
// benchmarks shares its inputs: the "Raw" figure is the floor that the decimal type adds to.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"

namespace harbour {
namespace {

mpz_class RandomDigits(int64_t digits, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(1, static_cast<char>('1' + digit(random) % 9));
    for (int64_t i = 1; i < digits; ++i) text += static_cast<char>('0' + digit(random));
    return mpz_class(text, 10);
}

mpz_class PowerOfTen(unsigned long power) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, power);
    return value;
}

// Coin-like operands: a value and a price whose exponents differ by `gap`.
struct Operands {
    explicit Operands(benchmark::State& state, int32_t gap = 0)
        : a(RandomDigits(state.range(0), 1), -gap),
          b(RandomDigits(state.range(0), 2), 0),
          scale(PowerOfTen(gap)) {}
    BigDecimal a;
    BigDecimal b;
    mpz_class scale;
};

constexpr int32_t kGap = 17;  // what one single-precision factor adds to an exponent

void Add(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(in.a + in.b);
}
void AddRaw(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(mpz_class(in.a.Mantissa + in.b.Mantissa));
}
void AddAligning(benchmark::State& state) {
    const Operands in(state, kGap);
    for (auto _ : state) benchmark::DoNotOptimize(in.a + in.b);
}
void AddAligningRaw(benchmark::State& state) {
    const Operands in(state, kGap);
    for (auto _ : state) benchmark::DoNotOptimize(mpz_class(in.a.Mantissa + in.b.Mantissa * in.scale));
}
void Multiply(benchmark::State& state) {
    const Operands in(state, kGap);
    for (auto _ : state) benchmark::DoNotOptimize(in.a * in.b);
}
void MultiplyRaw(benchmark::State& state) {
    const Operands in(state, kGap);
    for (auto _ : state) benchmark::DoNotOptimize(mpz_class(in.a.Mantissa * in.b.Mantissa));
}
void Compare(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(in.a < in.b);
}
void CompareRaw(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(cmp(in.a.Mantissa, in.b.Mantissa) < 0);
}
// Close magnitudes under different exponents: the larger-exponent mantissa must be scaled.
void CompareAligning(benchmark::State& state) {
    const Operands in(state, kGap);
    const BigDecimal b(in.a.Mantissa / in.scale, 0);
    for (auto _ : state) benchmark::DoNotOptimize(in.a < b);
}
void CompareAligningRaw(benchmark::State& state) {
    const Operands in(state, kGap);
    const mpz_class b = in.a.Mantissa / in.scale;
    for (auto _ : state) benchmark::DoNotOptimize(cmp(in.a.Mantissa, mpz_class(b * in.scale)) < 0);
}
void ToString(benchmark::State& state) {
    const Operands in(state, static_cast<int32_t>(state.range(0) / 2));
    for (auto _ : state) benchmark::DoNotOptimize(in.a.ToString());
}
void ToStringRaw(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(in.a.Mantissa.get_str());
}
// A long mantissa whose value has a ten-digit integer part, as a long game's coin amounts
// have: the display needs the digit count and a few leading digits only.
void NumUnitString(benchmark::State& state) {
    const BigDecimal value(RandomDigits(state.range(0), 1), static_cast<int32_t>(10 - state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(NumberUnit::NumUnitString(value, 2));
}
// Every digit in the integer part: past the unit table the leading group shows them all.
void NumUnitStringWide(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(NumberUnit::NumUnitString(in.a, 2));
}
// Floor of any display built on the full text.
void NumUnitStringRaw(benchmark::State& state) {
    const Operands in(state);
    for (auto _ : state) benchmark::DoNotOptimize(in.a.Mantissa.get_str());
}

// A million sales paid into one balance: the prices of 23 shops, each with the digits a
// single-precision growth factor brings, added in turn with +=.
void SumSales(benchmark::State& state) {
    constexpr int kSales = 1'000'000;
    std::vector<BigDecimal> prices;
    for (int shop = 0; shop < 23; ++shop) prices.push_back(BigDecimal(3.0 + shop) * BigDecimal(1.0f + 0.13f));
    for (auto _ : state) {
        BigDecimal coins = 0;
        for (int sale = 0; sale < kSales; ++sale) coins += prices[static_cast<size_t>(sale % 23)];
        benchmark::DoNotOptimize(coins);
    }
    state.SetItemsProcessed(state.iterations() * kSales);
}
BENCHMARK(SumSales)->Unit(benchmark::kMillisecond);

// A sale paid into a long game's coin: 700 digits, ten of them before the point, and a price of
// 20 digits under an exponent 673 places higher, added with += as the game manager does. Raw:
// the same addition in GMP with the power of ten at hand, and with the price aligned already.
// Target: within 3x of the raw addition with the power at hand.
struct LongCoin {
    static constexpr int32_t kGap = 673;
    BigDecimal coin{RandomDigits(700, 1), -690};
    BigDecimal price{RandomDigits(20, 2), -690 + kGap};
    mpz_class power = PowerOfTen(kGap);
};
void SaleIntoLongCoin(benchmark::State& state) {
    LongCoin in;
    for (auto _ : state) {
        in.coin += in.price;
        benchmark::DoNotOptimize(in.coin);
    }
}
void SaleIntoLongCoinRaw(benchmark::State& state) {
    LongCoin in;
    for (auto _ : state) {
        mpz_addmul(in.coin.Mantissa.get_mpz_t(), in.price.Mantissa.get_mpz_t(), in.power.get_mpz_t());
        benchmark::DoNotOptimize(in.coin.Mantissa);
    }
}
void SaleIntoLongCoinAlignedRaw(benchmark::State& state) {
    LongCoin in;
    const mpz_class aligned = in.price.Mantissa * in.power;
    for (auto _ : state) {
        mpz_add(in.coin.Mantissa.get_mpz_t(), in.coin.Mantissa.get_mpz_t(), aligned.get_mpz_t());
        benchmark::DoNotOptimize(in.coin.Mantissa);
    }
}
BENCHMARK(SaleIntoLongCoin)->Unit(benchmark::kNanosecond);
BENCHMARK(SaleIntoLongCoinRaw)->Unit(benchmark::kNanosecond);
BENCHMARK(SaleIntoLongCoinAlignedRaw)->Unit(benchmark::kNanosecond);

// The scientific display ("1.23e2999") of a value with an integer part of `range(0)` digits.
// Raw: the division that leaves its head, with the power of ten at hand. Target: within 3x of
// the raw division at 3,000 digits.
void NumUnitStringScientific(benchmark::State& state) {
    const BigDecimal value(RandomDigits(state.range(0), 1), 0);
    NumberUnit::SetScientific(true);
    for (auto _ : state) benchmark::DoNotOptimize(NumberUnit::NumUnitString(value, 2));
    NumberUnit::SetScientific(false);
}
void NumUnitStringScientificRaw(benchmark::State& state) {
    const mpz_class value = RandomDigits(state.range(0), 1);
    const mpz_class power = PowerOfTen(static_cast<unsigned long>(state.range(0) - 4));
    for (auto _ : state) benchmark::DoNotOptimize(mpz_class(value / power));
}
BENCHMARK(NumUnitStringScientific)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NumUnitStringScientificRaw)->Arg(3000)->Unit(benchmark::kMicrosecond);

// 1,000 multiplications by the decimal of 1 + 0.07f, and the upgrade-cost recurrence
// cost = cost + g x cost with g the decimal of 0.07f, level by level.
constexpr int kLevels = 1000;

void GrowthLoop(benchmark::State& state) {
    const BigDecimal factor(1.0f + 0.07f);
    for (auto _ : state) {
        BigDecimal cost = 100;
        for (int level = 0; level < kLevels; ++level) cost = cost * factor;
        benchmark::DoNotOptimize(cost);
    }
}
void GrowthLoopRaw(benchmark::State& state) {
    const mpz_class factor = BigDecimal(1.0f + 0.07f).Mantissa;
    for (auto _ : state) {
        mpz_class cost = 100;
        for (int level = 0; level < kLevels; ++level) cost = cost * factor;
        benchmark::DoNotOptimize(cost);
    }
}
void UpgradeCost(benchmark::State& state) {
    const BigDecimal growth(0.07f);
    for (auto _ : state) {
        BigDecimal cost = 100;
        for (int level = 0; level < kLevels; ++level) cost = cost + growth * cost;
        benchmark::DoNotOptimize(cost);
    }
}
void UpgradeCostRaw(benchmark::State& state) {
    const BigDecimal growth(0.07f);
    const mpz_class scale = PowerOfTen(static_cast<unsigned long>(-growth.Exponent));
    for (auto _ : state) {
        mpz_class cost = 100;
        for (int level = 0; level < kLevels; ++level) cost = cost * scale + growth.Mantissa * cost;
        benchmark::DoNotOptimize(cost);
    }
}

#define HARBOUR_PAIR(name)                                              \
    BENCHMARK(name)->Arg(20)->Arg(20000)->Unit(benchmark::kNanosecond); \
    BENCHMARK(name##Raw)->Arg(20)->Arg(20000)->Unit(benchmark::kNanosecond)

HARBOUR_PAIR(Add);
HARBOUR_PAIR(AddAligning);
HARBOUR_PAIR(Multiply);
HARBOUR_PAIR(Compare);
HARBOUR_PAIR(CompareAligning);
HARBOUR_PAIR(ToString);
BENCHMARK(NumUnitString)
    ->Arg(20)
    ->Arg(200)
    ->Arg(800)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(NumUnitStringWide)
    ->Arg(20)
    ->Arg(200)
    ->Arg(800)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(NumUnitStringRaw)->Arg(20)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GrowthLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(GrowthLoopRaw)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpgradeCost)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpgradeCostRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
