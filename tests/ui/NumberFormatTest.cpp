/*
 * Pins the text NumberFormat makes of a float: missing decimals are filled with zeros and ties
 * round away from zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/NumberFormat.h"

namespace harbour {
namespace {

// 1.005f holds slightly less than 1.005, so rounding the stored binary value would give 1.00; the
// expected 1.01 needs the decimal form to be rounded.
TEST(NumberFormatTest, FixedRoundsHalfAwayFromZeroAtTheValuesShortestDecimal) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.625f, 2, "2.63"},           {2.615f, 2, "2.62"},  {1.005f, 2, "1.01"},
        {5.2173915f, 2, "5.22"},       {1.5f, 2, "1.50"},    {0.0f, 2, "0.00"},
        {9.995f, 2, "10.00"},          {99.5f, 0, "100"},    {33.33334f, 0, "33"},
        {-0.125f, 2, "-0.13"},         {-0.001f, 2, "0.00"}, {2.0f, 0, "2"},
        {1234567.0f, 2, "1234567.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(NumberFormat::Fixed2(2.625f), "2.63");
    EXPECT_EQ(NumberFormat::Fixed2(std::numeric_limits<float>::infinity()), "inf");
}

}  // namespace
}  // namespace harbour
