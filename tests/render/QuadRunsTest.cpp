/*
 * Checks how quads are gathered into runs of one key without changing which of two overlapping
 * quads ends up on top. Boxes go to Place in painting order, and it answers with the index of the
 * run that took the quad, so a lower index means drawn earlier. The first test compares those
 * indexes with worked-out sequences. The second places random quads and checks the two rules
 * behind them: overlapping quads keep their order, and a run is opened only when joining an older
 * one would break that.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/QuadRuns.h"

namespace harbour::render {
namespace {

using Box = QuadRuns::Box;

Box At(float x, float y, float width = 1.0f, float height = 1.0f) {
    return {{x, y}, {x + width, y + height}};
}

TEST(QuadRunsTest, AQuadJoinsTheLatestRunOfItsKeyUnlessALaterRunCoversItsPixels) {
    struct Placed {
        std::uint64_t key;
        Box box;
        std::size_t run;
    };
    struct Case {
        const char* what;
        std::vector<Placed> quads;
    };
    // In the button case the box from 1.5 to 2.5 overlaps the text's box from 1 to 2 in run 1, so
    // it cannot go back to run 0 and opens run 2. In the touching case the boxes share just an
    // edge or a corner, which must not count as overlap.
    const Case cases[] = {
        {"a panel, its text, then a second panel apart from the text",
         {{1, At(0, 0, 4, 4), 0}, {2, At(1, 1), 1}, {1, At(6, 0, 4, 4), 0}}},
        {"a button over the panel's text comes after the text",
         {{1, At(0, 0, 4, 4), 0}, {2, At(1, 1), 1}, {1, At(1.5f, 1.5f), 2}}},
        {"a quad that only touches a later run joins the earlier one",
         {{1, At(0, 0), 0}, {2, At(1, 0), 1}, {1, At(2, 0), 0}, {1, At(0, 1), 0}}},
        {"between the later run's quads, inside their bounds, is no overlap",
         {{1, At(0, 0), 0}, {2, At(-5, 0), 1}, {2, At(5, 0), 1}, {1, At(0, 2), 0}}},
        {"the latest run of the key is joined, not the first",
         {{1, At(0, 0), 0}, {2, At(0, 0), 1}, {1, At(0, 0), 2}, {3, At(9, 9), 3}, {1, At(4, 4), 2}}},
        {"a run of another key before the latest of its own does not matter",
         {{2, At(0, 0), 0}, {1, At(5, 5), 1}, {1, At(0, 0), 1}}},
    };
    for (const Case& c : cases) {
        QuadRuns runs;
        for (std::size_t i = 0; i < c.quads.size(); ++i) {
            EXPECT_EQ(runs.Place(c.quads[i].key, c.quads[i].box), c.quads[i].run) << c.what << ", quad " << i;
            EXPECT_EQ(runs.key(c.quads[i].run), c.quads[i].key) << c.what << ", quad " << i;
        }
    }
}

TEST(QuadRunsTest, EveryPixelIsPaintedInTheQuadsOrderAndARunIsStartedOnlyWhenNeeded) {
    std::mt19937 random(29);
    std::uniform_real_distribution<float> place(0.0f, 20.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    std::uniform_int_distribution<int> pick(0, 3);
    QuadRuns runs;
    for (int round = 0; round < 50; ++round) {
        runs.Clear();
        std::vector<Box> boxes;
        std::vector<std::uint64_t> keys;
        std::vector<std::size_t> placed;
        for (int i = 0; i < 60; ++i) {
            // The order in which these four arguments are drawn is up to the compiler, so the
            // boxes can differ between builds. The checks below hold for whatever boxes come out.
            boxes.push_back(At(place(random), place(random), size(random), size(random)));
            keys.push_back(static_cast<std::uint64_t>(pick(random)));
            placed.push_back(runs.Place(keys.back(), boxes.back()));
            ASSERT_EQ(runs.key(placed.back()), keys.back());
        }
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                if (!QuadRuns::Overlap(boxes[i], boxes[j])) continue;
                ASSERT_LE(placed[i], placed[j]) << "round " << round << ": quad " << j << " is drawn before "
                                                << i << ", which it overlaps";
            }
        }
        // A new run has no earlier run of its key that it could have joined.
        std::vector<bool> seen(runs.size(), false);
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            // The first quad seen with a run's index is the one that opened it.
            if (seen[placed[j]]) continue;
            seen[placed[j]] = true;
            for (std::size_t r = 0; r < placed[j]; ++r) {
                if (runs.key(r) != keys[j]) continue;
                bool blocked = false;
                // Only quads placed before j count, as the later ones were not there when its run
                // was chosen. One in a run after r that overlaps j would be painted over j if j
                // had joined r.
                for (std::size_t i = 0; i < j; ++i)
                    blocked = blocked || (placed[i] > r && QuadRuns::Overlap(boxes[i], boxes[j]));
                EXPECT_TRUE(blocked) << "round " << round << ": quad " << j << " could have joined run " << r;
            }
        }
    }
}

}  // namespace
}  // namespace harbour::render
