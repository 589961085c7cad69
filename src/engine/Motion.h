#pragma once

namespace harbour::engine {

// Reduced motion, as the player asks for it: what moves only to delight holds still. Endless
// back-and-forth tweens rest at their start (bobbing markers and bubbles), particles are not
// drawn (they still run, so whoever waits for them goes on), the camera rig goes straight to what
// it follows instead of gliding, and coins do not fly to the counter. Everything the player needs
// stays where it was.
class Motion {
public:
    static bool reduced() { return reduced_; }
    static void SetReduced(bool reduced) { reduced_ = reduced; }

private:
    static inline bool reduced_ = false;
};

}  // namespace harbour::engine
