#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../support/HeadlessTown.h"
#include "config/ConfigReader.h"
#include "config/ShopType.h"
#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/GameStatus.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "scenes/TownScene.h"
#include "scenes/TownSimulation.h"

namespace harbour {
namespace {

// A fresh folder under the system's temporary folder, removed at the end.
class Folder {
public:
    Folder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("harbour-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every building open with its four salesmen at a high salary, the wharf with its eight berths
// and the highest advertising, the tutorial done.
std::string FullTownSave(const std::filesystem::path& folder) {
    GameStatus status;
    status.Coin = 1'000'000;
    status.newPlayerTeachLevel = 6;
    for (int32_t i = 1; i < kShopTypeCount; ++i)
        *status.Shop(static_cast<ShopType>(i)) = ShopStatus{200, true, 4, 10};
    status.TouristWharf = ShopStatus{40, true, 8, 0};
    const std::string path = (folder / "full.save").string();
    ArchiveMgr::WriteFile(path, status);
    return path;
}

// The gap while the town is built: the scene made from the shipped layout and configuration
// (navigation graphs, every lot, the interface) and its first frame, for the fully built town.
void BM_BuildTown(benchmark::State& state) {
    engine::Log::logger().set_level(spdlog::level::warn);
    const GameConfig config =
        ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json");
    GameStatus status;
    status.newPlayerTeachLevel = 6;
    for (int32_t i = 1; i < kShopTypeCount; ++i)
        *status.Shop(static_cast<ShopType>(i)) = ShopStatus{200, true, 4, 10};
    for (auto _ : state) {
        auto town = std::make_unique<bench::HeadlessTown>(config, status, TownScene::Build);
        state.PauseTiming();
        town.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTown)->Unit(benchmark::kMillisecond)->UseRealTime();

// Kilobytes the process holds in memory now.
int64_t ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / 1024;
}

SimulationSummary RunFullTown(double minutes,
                              const std::function<void(const SimulationMinute&)>& onMinute = {}) {
    Folder save;
    Folder data;
    GameMgr::Unload();
    SimulationOptions options;
    options.minutes = minutes;
    options.seed = 1;
    options.strategy = AutoPlayer::Strategy::Idle;
    options.dataDir = data.path();
    options.fromSave = FullTownSave(save.path());
    return TownSimulation(options).Run(onMinute);
}

// Target: 300 game seconds or more per wall second on one core.
void BM_FullTownSpeed(benchmark::State& state) {
    engine::Log::logger().set_level(spdlog::level::warn);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int64_t shoppers = 0;
    for (auto _ : state) {
        const SimulationSummary summary = RunFullTown(static_cast<double>(state.range(0)));
        gameSeconds += summary.gameSeconds;
        wallSeconds += summary.wallSeconds;
        shoppers = summary.last.shoppersWalking;
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["shoppers_at_end"] = static_cast<double>(shoppers);
}
BENCHMARK(BM_FullTownSpeed)->Arg(10)->Unit(benchmark::kSecond)->Iterations(2);

// The command `simulate --minutes 600 --strategy greedy --skip-tutorial` over its first two hours:
// a new town that the greedy player grows, shoppers walking and buying. Target: 15,000 game
// seconds per CPU second (the counter; the benchmark's own time is this thread's CPU time).
void BM_GreedyTownSpeed(benchmark::State& state) {
    engine::Log::logger().set_level(spdlog::level::warn);
    // As the command does for its scratch folder.
    engine::DurableFile::SetFlushing(false);
    double gameSeconds = 0.0;
    for (auto _ : state) {
        Folder data;
        GameMgr::Unload();
        SimulationOptions options;
        options.minutes = static_cast<double>(state.range(0));
        options.seed = 1;
        options.strategy = AutoPlayer::Strategy::Greedy;
        options.skipTutorial = true;
        options.dataDir = data.path();
        gameSeconds += TownSimulation(options).Run().gameSeconds;
    }
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    engine::DurableFile::SetFlushing(true);
}
BENCHMARK(BM_GreedyTownSpeed)->Arg(120)->Unit(benchmark::kSecond)->Iterations(3);

// Target: memory flat over 10 game hours (resident memory after the first hour and at the end).
void BM_FullTownMemory(benchmark::State& state) {
    engine::Log::logger().set_level(spdlog::level::warn);
    int64_t firstHour = 0;
    int64_t last = 0;
    for (auto _ : state) {
        const SimulationSummary summary = RunFullTown(600.0, [&](const SimulationMinute& minute) {
            if (minute.minute == 60) firstHour = ResidentKb();
            last = ResidentKb();
        });
        state.counters["peak_rss_kb"] = static_cast<double>(summary.peakRssKb);
        state.counters["game_s_per_wall_s"] = summary.gameSecondsPerWallSecond;
    }
    state.counters["rss_after_1h_kb"] = static_cast<double>(firstHour);
    state.counters["rss_after_10h_kb"] = static_cast<double>(last);
}
BENCHMARK(BM_FullTownMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace harbour
