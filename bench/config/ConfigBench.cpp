/*
 * Times reading the configuration from text in memory, and two shop formulas at level 1000 on
 * hand-filled records. The file is loaded into a string before the timed loop, so disk access
 * stays out of the figure and each pass reads the same text.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "config/ConfigReader.h"
#include "engine/Resources.h"

namespace harbour {
namespace {

// Parsing, validating and filling the records of the shipped configuration (target: < 20 ms).
void BM_ReadShippedConfig(benchmark::State& state) {
    const auto file = engine::Resources::AssetsRoot() / "Config" / "GameConfig.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Leaving here keeps an empty text from being read and timed as if it were the
        // configuration.
        state.SkipWithError(("cannot open " + file.string()).c_str());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(ConfigReader::Read(json));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ReadShippedConfig)->Unit(benchmark::kMillisecond);

// Exact compound growth with a single-precision rate: about 17 more digits per level.
void BM_UpgradeCostAtLevel1000(benchmark::State& state) {
    Shop shop;
    shop.base_cost = 100;
    shop.grow_cost = 0.07f;
    for (auto _ : state) benchmark::DoNotOptimize(shop.GetNextUpLevelShopCost(1000));
}
BENCHMARK(BM_UpgradeCostAtLevel1000)->Unit(benchmark::kMicrosecond);

void BM_SellPriceAtLevel1000(benchmark::State& state) {
    Shop shop;
    shop.start_sell_price = 12.5;
    shop.grow_production = 0.07f;
    // Both lists have fifteen entries, and the last level equals the 1000 asked for, so no bonus
    // level lies beyond the query.
    shop.bonus_level = {1, 10, 25, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    shop.bonus_parameter = {1, 2, 1.5f, 2, 1.1f, 2, 3, 1.25f, 2, 1.7f, 2, 3, 2, 1.3f, 4};
    for (auto _ : state) benchmark::DoNotOptimize(shop.GetShopSellPrice(1000));
}
BENCHMARK(BM_SellPriceAtLevel1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
