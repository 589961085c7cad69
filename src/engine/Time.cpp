/*
 * Keeps the engine clocks: Advance feeds one frame duration into a real and a scaled total.
 */
#include "engine/Time.h"

#include <cmath>

#include "engine/Log.h"

namespace harbour::engine {

void Time::SetTimeScale(float scale) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(scale >= 0) || std::isinf(scale)) {
        Log::Error("time scale {} refused: it must be a finite number of at least 0", scale);
        return;
    }
    timeScale_ = scale;
}

void Time::Advance(float unscaledDelta) {
    if (!(unscaledDelta > 0) || std::isinf(unscaledDelta)) unscaledDelta = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    // At scale 0.5, a 0.02 s frame adds 0.02 to realtime_ but 0.01 to time_.
    deltaTime_ = unscaledDelta * timeScale_;
    realtime_ += unscaledDelta;
    time_ += deltaTime_;
}

void Time::Reset() {
    time_ = 0;
    realtime_ = 0;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace harbour::engine
