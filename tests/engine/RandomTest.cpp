/*
 * Checks the seeded random source: the bounds of its integer and float ranges, and whether a seed
 * repeats its sequence. The generator is reached through static calls and its state outlives a
 * test, so each test seeds before it draws. The range tests sample many draws against limits,
 * while the last one compares whole sequences and two raw outputs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace harbour::engine {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndReachesMin) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    struct Case {
        int min, max, low, high;  // every result within [low, high]
    };
    // Equal bounds give that bound back, and reversed ones still leave out the second argument:
    // Range(4, 1) yields 2 to 4. The width from INT_MIN to INT_MAX does not fit an int, so the
    // range arithmetic must not overflow there.
    for (const Case& c : {Case{5, 5, 5, 5}, Case{5, 6, 5, 5}, Case{-3, -1, -3, -2}, Case{4, 1, 2, 4},
                          Case{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}}) {
        for (int i = 0; i < 200; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.low) << c.min << ".." << c.max;
            ASSERT_LE(v, c.high) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::Seed(2);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-2.5f, 7.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.0f);
        const float reversed = Random::Range(1.0f, 0.0f);
        ASSERT_GE(reversed, 0.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, SameSeedSameNumbers) {
    // Mixes Range and value() so that both have to follow the seed.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::value());
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
    // Pinned so that a change of generator, which would shift every seeded run, shows.
    Random::Seed(42);
    EXPECT_EQ(Random::NextUInt(), 1776835114u);
    EXPECT_EQ(Random::NextUInt(), 4165204688u);
}

}  // namespace
}  // namespace harbour::engine
