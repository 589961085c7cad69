// The town's income per minute, which the HUD redraws on every coin change and which prices
// take-out, balloon and offline payouts: 23 built shops at level 500.
#include <benchmark/benchmark.h>

#include "../support/HeadlessTown.h"

namespace harbour {
namespace {

constexpr int32_t kLevel = 500;

Shop Record(int index) {
    Shop shop = bench::ShopRecord(index);
    shop.start_speed = 4.0f + static_cast<float>(index % 5);
    shop.max_queue = 4;
    shop.bonus_level = {1, 10, 25, 50, 100, 150, 200, 300, 400, 500};
    shop.bonus_parameter = {1, 2, 2, 2, 3, 3, 3, 4, 4, 5};
    shop.salary_price = {"0", "50", "100"};
    shop.initial_leve = 1;
    shop.salary_leve = 1;
    shop.initialemployee_quantity = 1;
    return shop;
}

// A town whose every shop is built at kLevel with 5 salesmen at salary level 20.
class Town {
public:
    Town()
        : town_(bench::ConfigOf(Record), bench::StatusOf(kShopTypeCount - 1, ShopStatus{kLevel, true, 5, 20}),
                [this](engine::Scene& scene) { Build(scene); }) {}

    const GameController& controller() const { return *controller_; }

private:
    void Build(engine::Scene& scene) {
        controller_ = bench::AddController(scene);
        bench::AddEveryShop(scene, 5);
    }

    GameController* controller_ = nullptr;
    bench::HeadlessTown town_;
};

void BM_GetAllShopProfitMinunte(benchmark::State& state) {
    Town town;
    const GameController& controller = town.controller();
    if (controller.shops.size() != 23) state.SkipWithError("the town did not get its 23 shops");
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetAllShopProfitMinunte());
    state.counters["digits"] = static_cast<double>(controller.GetAllShopProfitMinunte().ToString().size());
}
BENCHMARK(BM_GetAllShopProfitMinunte)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace harbour
