/*
 * Times the drawing of generated pictures, first as one whole registration and then one picture at
 * a time. The configuration is read ahead of the timed loop, so reading it stays out of the
 * registration figure. The single-picture loops convert each drawing with ToRgba8 and give the
 * result to DoNotOptimize, which keeps the work from being dropped as unused.
 */
#include <benchmark/benchmark.h>

#include "art/pictures/BuildingPictures.h"
#include "art/pictures/DiamondPictures.h"
#include "art/pictures/GeneratedSprites.h"
#include "art/pictures/GoodsIcons.h"
#include "config/ConfigReader.h"
#include "engine/Resources.h"
#include "scenes/InterfaceArt.h"

namespace {

using harbour::art::BuildingPictures;

// Everything the shipped configuration asks for, drawn and registered as at start-up.
// Target: under 100 ms.
void BM_RegisterGeneratedSprites(benchmark::State& state) {
    const harbour::GameConfig config =
        harbour::ConfigReader::ReadFile(harbour::engine::Resources::AssetsRoot() / "Config/GameConfig.json");
    for (auto _ : state) {
        harbour::art::RegisterGeneratedSprites(harbour::InterfaceArt(config));
    }
    harbour::engine::Resources::Clear();
}
// Wall-clock time is used because the default CPU time covers the main thread and would miss work
// done on others.
BENCHMARK(BM_RegisterGeneratedSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// One picture of each kind on one thread.
void BM_GoodsIcon(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(harbour::art::GoodsIcons::Draw("Strawberry Swirl").ToRgba8());
}
BENCHMARK(BM_GoodsIcon)->Unit(benchmark::kMicrosecond);

void BM_BuildingPicture(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const auto names = BuildingPictures::names();
        // The index wraps, so the figure averages over the buildings: with 3 names, i = 4 draws
        // names[1].
        benchmark::DoNotOptimize(BuildingPictures::Draw(names[i++ % names.size()]).ToRgba8());
    }
}
BENCHMARK(BM_BuildingPicture)->Unit(benchmark::kMicrosecond);

void BM_DiamondPicture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(harbour::art::DiamondPictures::Draw(6).ToRgba8());
}
BENCHMARK(BM_DiamondPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
