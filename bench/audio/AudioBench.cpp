#include <benchmark/benchmark.h>

#include <vector>

#include "audio/ClipSynth.h"
#include "audio/Mixer.h"

namespace harbour::audio {
namespace {

// Every clip and both music loops, as made at start-up (target: well under 50 ms).
void BM_SynthesizeClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SynthesizeClips());
}
BENCHMARK(BM_SynthesizeClips)->Unit(benchmark::kMillisecond);

// One device buffer of 1024 samples (21 ms of sound): the music and `range(0)` other sounds,
// kept looping so that every buffer mixes all of them.
void BM_MixerRender(benchmark::State& state) {
    const ClipLibrary clips = SynthesizeClips();
    Mixer mixer(clips);
    std::vector<int> keys(static_cast<std::size_t>(state.range(0)) + 1);
    mixer.PlayTrack(&keys[0], "bgm", 1.0f, true);
    for (std::size_t i = 1; i < keys.size(); ++i) mixer.PlayTrack(&keys[i], "cashregister4", 0.5f, true);
    std::vector<float> buffer(1024);
    for (auto _ : state) {
        mixer.Render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixerRender)->Arg(0)->Arg(8)->Arg(31);

}  // namespace
}  // namespace harbour::audio
