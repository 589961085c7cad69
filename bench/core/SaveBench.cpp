// The frame thread's share of the minute's autosave: the time the frame that saves is longer
// by (target: well under a 16 ms frame, whatever the disk's flush costs); and the load at boot
// when the save is damaged and the backup is restored (kept aside, range-checked, read).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/Log.h"

namespace harbour {
namespace {

GameStatus BusyStatus() {
    GameStatus status;
    status.Coin = BigDecimal(mpz_class(std::string(2000, '7')), -1500);
    for (int32_t i = 0; i < kShopTypeCount; ++i)
        *status.Shop(static_cast<ShopType>(i)) = {100 + i, true, 3, 2};
    return status;
}

void BM_AutoSaveFrame(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("harbour-autosave-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    GameMgr::Unload();
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder.string()));
    gameMgr.SetGameStatus(BusyStatus());
    gameMgr.AutoSave();  // the file and the worker exist from here on, as after the first minute
    gameMgr.FlushSaves();
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gameMgr.AutoSave();
        longest = std::max(
            longest,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        gameMgr.FlushSaves();  // a minute passes before the next one
        state.ResumeTiming();
    }
    state.counters["longest_us"] = longest;
    GameMgr::Unload();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutoSaveFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BootWithDamagedSave(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("harbour-boot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string save = folder.string() + ArchiveMgr::kSaveFile;
    ArchiveMgr::WriteFile(save + ".bak", BusyStatus());
    engine::Log::logger().set_level(spdlog::level::off);  // a line per restore otherwise
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                std::filesystem::remove(entry.path());
        }
        std::ofstream(save, std::ios::binary) << std::string(3000, '\x5a');
        ArchiveMgr archive(folder.string());
        bool restored = false;
        archive.LocalLoadSuccessful = [&](GameStatus) { restored = true; };
        state.ResumeTiming();
        archive.LoadGame();
        benchmark::DoNotOptimize(restored);
    }
    engine::Log::logger().set_level(spdlog::level::info);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootWithDamagedSave)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
}  // namespace harbour
