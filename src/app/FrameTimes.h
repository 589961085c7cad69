#pragma once

#include <string>
#include <vector>

namespace harbour::app {

// The frames `harbour play --bench-frames` measured: each frame's duration and the parts spent
// updating the game and drawing, in seconds.
class FrameTimes {
public:
    void Add(double frame, double update, double draw);
    std::size_t count() const { return frames_.size(); }
    // The frame time below which a share `q` (0 to 1) of the frames fall (nearest rank).
    double Percentile(double q) const;
    // "frames: N  fps: F  median: M ms  99th percentile: P ms  update: U ms/frame  draw: D ms/frame"
    std::string Report() const;

private:
    std::vector<double> frames_;
    double total_ = 0.0;
    double update_ = 0.0;
    double draw_ = 0.0;
};

}  // namespace harbour::app
