#pragma once

namespace harbour::engine {

// Engine time, shared by every scene. The frame driver advances it once per frame with the
// frame's real duration; scaled values stop while the time scale is 0, unscaled ones and the
// frame count do not.
class Time {
public:
    // Scaled seconds since start-up.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Scaled duration of the current frame.
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Unscaled seconds since start-up: the sum of every frame's real duration.
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static float timeScale() { return timeScale_; }
    // Values below 0, infinities and NaN are refused with a log line; the scale stays as it was.
    static void SetTimeScale(float scale);
    // Frames begun since start-up; the first frame is 1.
    static int frameCount() { return frameCount_; }

    // Begins a frame that lasted `unscaledDelta` seconds (negative values count as 0).
    static void Advance(float unscaledDelta);
    // Back to the state at start-up: everything 0, scale 1.
    static void Reset();

private:
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline int frameCount_ = 0;
};

}  // namespace harbour::engine
