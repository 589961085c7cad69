// The frame thread's share of the minute's autosave: the time the frame that saves is longer
// by (target: well under a 16 ms frame, whatever the disk's flush costs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"

namespace harbour {
namespace {

void BM_AutoSaveFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("harbour-autosave-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    GameMgr::ResetForTests();
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder.string()));
    GameStatus status;
    status.Coin = BigDecimal(mpz_class(std::string(2000, '7')), -1500);
    for (int32_t i = 0; i < kShopTypeCount; ++i) *status.Shop(static_cast<ShopType>(i)) = {100 + i, true, 3, 2};
    gameMgr.SetGameStatus(status);
    gameMgr.AutoSave();  // the file and the worker exist from here on, as after the first minute
    gameMgr.FlushSaves();
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gameMgr.AutoSave();
        longest = std::max(longest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        gameMgr.FlushSaves();  // a minute passes before the next one
        state.ResumeTiming();
    }
    state.counters["longest_us"] = longest;
    GameMgr::ResetForTests();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutoSaveFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace harbour
