#pragma once

#include "engine/Behaviour.h"

namespace harbour {

// A frame-rate readout for diagnostics: the mean of the per-frame rates of the last second,
// drawn as an immediate-mode label near the top-left corner ("FPS:" and two decimals).
class FpsShow : public engine::Behaviour {
public:
    // The label's rectangle, in screen pixels from the top-left corner.
    static constexpr float kLabelX = 0.0f;
    static constexpr float kLabelY = 50.0f;
    static constexpr float kLabelSize = 200.0f;

    float updateInterval = 1.0f;
    float accum = 0.0f;
    float frames = 0.0f;
    float timeleft = updateInterval;
    float fps = 15.0f;
    float lastSample = 0.0f;
    float gotIntervals = 0.0f;

    FpsShow();

    void Update() override;
};

}  // namespace harbour
