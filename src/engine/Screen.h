#pragma once

namespace harbour::engine {

// Size of the window (or of the headless frame) in pixels, shared by every scene like Time.
// The front end sets it when the window opens and when it is resized.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below 1 count as 1, so nothing that divides by them breaks.
    static void SetSize(int width, int height);
    // Back to the start-up size (tests).
    static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

private:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace harbour::engine
