// Writing and reading a whole save-file stream of a GameStatus whose coin has 2,000 digits
// (target: each under 100 microseconds).
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameStatusFormat.h"

namespace harbour {
namespace {

GameStatus FullStatus() {
    GameStatus status;
    std::string digits(2000, '0');
    // The digits repeat as 186429753 and are never 0, so the mantissa has no zeros to strip at
    // either end. With exponent -1500, 500 of the 2,000 digits stand before the decimal point.
    for (size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<char>('1' + (i * 7) % 9);
    status.Coin = BigDecimal(mpz_class(digits), -1500);
    status.quitAppTime = 1718000000.5;
    int32_t level = 1;
    for (size_t i = 0; i < kShopTypeCount; ++i) {
        *status.Shop(static_cast<ShopType>(i)) = {level++, true, 3, 2};
    }
    return status;
}

void BM_WriteGameStatus(benchmark::State& state) {
    const GameStatus status = FullStatus();
    size_t bytes = 0;
    for (auto _ : state) {
        const auto stream = GameStatusFormat::Write(status);
        // Kept from the last pass for the counter below; each pass writes the same status.
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteGameStatus)->Unit(benchmark::kMicrosecond);

void BM_ReadGameStatus(benchmark::State& state) {
    // Written once before timing, so the loop measures reading alone.
    const auto stream = GameStatusFormat::Write(FullStatus());
    for (auto _ : state) {
        GameStatus status = GameStatusFormat::Read(stream);
        // Handing over the mantissa's pointer keeps the result in use without copying its digits.
        benchmark::DoNotOptimize(status.Coin.Mantissa.get_mpz_t());
    }
    state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_ReadGameStatus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
