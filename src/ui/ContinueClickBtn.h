#pragma once

#include "engine/Button.h"

namespace harbour {

// A button that repeats its click while held, faster and faster. Every press clicks once at
// once, so quick separate taps each count; while the press is held, the click repeats each time
// more than `frequency` seconds of game time have passed since the last one, and each click
// shortens the interval by `quickSpeed`. The interval is never restored.
class ContinueClickBtn : public engine::Button {
public:
    // Seconds between two repeated clicks.
    float frequency = 0.5f;
    // Factor applied to `frequency` after every click.
    float quickSpeed = 0.98f;
    bool isDowm = false;
    // Game time of the last click.
    float lastExecuteTime = 0.0f;

    void OnPointerDown() override;
    void OnPointerUp() override;
    // Ends the hold; the press has clicked already.
    void OnPointerClick() override { isDowm = false; }
    // A hidden button ends its hold, so that showing it again under a pointer pressed
    // elsewhere does not start clicking.
    void OnDisable() override;
    void Update() override;

private:
    void Click();
};

}  // namespace harbour
