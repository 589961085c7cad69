#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "audio/ClipLibrary.h"

namespace harbour::audio::test {

inline constexpr std::size_t kSecond = AudioClip::kSampleRate;

inline AudioClip Constant(float value, std::size_t count) {
    return AudioClip{std::vector<float>(count, value)};
}

// Clips with known samples: short ones to follow sample by sample, and one-second levels and
// a ramp to follow fades.
inline ClipLibrary TestClips() {
    ClipLibrary clips;
    clips.Add("steps", AudioClip{{0.1f, 0.2f, 0.3f}});
    clips.Add("pair", AudioClip{{0.05f, 0.05f}});
    clips.Add("low", Constant(0.2f, kSecond));
    clips.Add("high", Constant(0.6f, kSecond));
    clips.Add("tick", Constant(0.01f, kSecond));
    AudioClip ramp;
    for (std::size_t i = 0; i < kSecond; ++i) ramp.samples.push_back(0.5f * static_cast<float>(i) / kSecond);
    clips.Add("ramp", std::move(ramp));
    return clips;
}

}  // namespace harbour::audio::test
