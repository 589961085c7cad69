#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace harbour::render {

// Sorts quads drawn in order into runs, each drawn with one call, so that every pixel is still
// painted in the quads' order. A quad joins the latest run of its key (its program and texture)
// unless a run after that one holds a quad that overlaps it; then it starts a run at the end.
class QuadRuns {
public:
    // Where a quad lies on the screen.
    struct Box {
        engine::Vector2 min;
        engine::Vector2 max;
    };

    // The index of the run that a quad of `key` lying in `box` joins.
    std::size_t Place(std::uint64_t key, const Box& box);
    std::size_t size() const { return count_; }
    std::uint64_t key(std::size_t run) const { return runs_[run].key; }
    void Clear() { count_ = 0; }

    // Whether two boxes share an area. Boxes that only touch share no pixel: quads that meet
    // draw each pixel on the line between them once.
    static bool Overlap(const Box& a, const Box& b);

private:
    struct Run {
        std::uint64_t key = 0;
        std::vector<Box> boxes;
        // The box around them all.
        Box bounds;
    };
    // runs_[0, count_) are in use; the rest keep their storage for later.
    std::vector<Run> runs_;
    std::size_t count_ = 0;
};

}  // namespace harbour::render
