/*
 * Collects frame durations and turns them into a one-line report. Single frames are kept because
 * percentiles need them, while updating and drawing only need running sums.
 */
#include "app/FrameTimes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace harbour::app {

void FrameTimes::Add(double frame, double update, double draw) {
    frames_.push_back(frame);
    total_ += frame;
    update_ += update;
    draw_ += draw;
}

double FrameTimes::Percentile(double q) const {
    if (frames_.empty()) return 0.0;
    std::vector<double> sorted = frames_;
    // Five frames at q 0.5 give ceil(2.5) = rank 3, so index 2; q 0 gives rank 0, which is raised
    // to 1.
    const auto rank =
        static_cast<std::size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

std::string FrameTimes::Report() const {
    // At least 1, so a report without frames prints zeros instead of dividing by zero.
    const double n = static_cast<double>(std::max<std::size_t>(frames_.size(), 1));
    return fmt::format(
        "frames: {}  fps: {:.1f}  median: {:.3f} ms  99th percentile: {:.3f} ms  update: {:.3f} ms/frame  "
        "draw: {:.3f} ms/frame",
        frames_.size(), total_ > 0.0 ? static_cast<double>(frames_.size()) / total_ : 0.0,
        Percentile(0.5) * 1000.0, Percentile(0.99) * 1000.0, update_ * 1000.0 / n, draw_ * 1000.0 / n);
}

}  // namespace harbour::app
