#pragma once

#include <vector>

namespace harbour::audio {

// One sound as mono float samples in [-1, 1] at AudioClip::kSampleRate.
struct AudioClip {
    static constexpr int kSampleRate = 48000;

    std::vector<float> samples;

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace harbour::audio
