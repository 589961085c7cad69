#pragma once

#include "engine/Registered.h"

namespace harbour {

// A frame-rate readout for diagnostics: the mean of the per-frame rates of the last second,
// drawn as an immediate-mode label in the bottom-left corner, clear of the HUD ("FPS:" and two
// decimals). The shown readouts are listed, so the front end finds one without a scan.
class FpsShow : public engine::Registered<FpsShow> {
public:
    // The label's rectangle, in screen pixels: from the left edge and up from the bottom edge.
    static constexpr float kLabelX = 12.0f;
    static constexpr float kLabelBottom = 36.0f;
    static constexpr float kLabelWidth = 200.0f;
    static constexpr float kLabelHeight = 28.0f;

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
