/*
 * Looks back from the newest run for one a quad can join without changing what covers what, and
 * otherwise takes a slot at the end, reusing storage that earlier runs left.
 */
#include "render/QuadRuns.h"

#include <algorithm>

namespace harbour::render {

bool QuadRuns::Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::size_t QuadRuns::Place(std::uint64_t key, const Box& box) {
    std::size_t joined = count_;
    for (std::size_t r = count_; r-- > 0;) {
        const Run& run = runs_[r];
        if (run.key == key) {
            joined = r;
            break;
        }
        // A run whose outer box misses the quad needs no look at its boxes; one that meets it may
        // still have a gap there.
        if (Overlap(box, run.bounds) && std::any_of(run.boxes.begin(), run.boxes.end(),
                                                    [&box](const Box& other) { return Overlap(box, other); }))
            break;
    }
    if (joined == count_) {
        if (count_ == runs_.size()) runs_.emplace_back();
        Run& run = runs_[count_++];
        run.key = key;
        run.boxes.clear();
        run.bounds = box;
    }
    Run& run = runs_[joined];
    run.boxes.push_back(box);
    run.bounds.min = glm::min(run.bounds.min, box.min);
    run.bounds.max = glm::max(run.bounds.max, box.max);
    return joined;
}

}  // namespace harbour::render
