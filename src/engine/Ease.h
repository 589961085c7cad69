#pragma once

#include <cstdint>

namespace harbour::engine {

// Easing curves of tweens: each maps elapsed fraction t in [0, 1] to progress in [0, 1].
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

float Evaluate(Ease ease, float t);

}  // namespace harbour::engine
