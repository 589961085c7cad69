/*
 * Checks std::to_chars and std::from_chars for floats. Fixed() turns a float into text, which is
 * compared with known shortest forms and, over many bit patterns, read back to the same value. A
 * last table pins down where from_chars stops, how it fails and what it does to its output.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace {

std::string Fixed(float value) {
    // Room for any float in fixed form: the largest takes 39 digits, the smallest denormal 47
    // characters.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    EXPECT_EQ(result.ec, std::errc{});
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Both builds print these alike: the web build's <charconv> stands in for the missing
// floating-point conversions and must match what the desktop's standard library prints.
TEST(CharconvTest, FixedFloatPrintsTheShortestTextThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.1f, "0.1"},
        {2.625f, "2.625"},
        {1.0f / 3.0f, "0.33333334"},
        {100.0f, "100"},
        {16777216.0f, "16777216"},
        {16777218.0f, "16777218"},
        {123456789.0f, "123456792"},
        {1e10f, "10000000000"},
        {3.4028235e38f, "340282346638528859811704183484516925440"},
        {1e-45f, "0.000000000000000000000000000000000000000000001"},
        {1.17549435e-38f, "0.000000000000000000000000000000000000011754944"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed(c.value), c.text) << c.text;
}

// Over a spread of bit patterns: every printed value reads back as itself.
TEST(CharconvTest, FixedFloatRoundTripsAcrossTheRange) {
    // 0x7f800000 is infinity, so the loop covers positive finite values only, from the smallest
    // denormal up, about 28,700 of them.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x00012345u) {
        const float value = std::bit_cast<float>(bits);
        const std::string text = Fixed(value);
        float back = 0.0f;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ec, std::errc{}) << text;
        ASSERT_EQ(back, value) << text;
    }
}

TEST(CharconvTest, FromCharsFollowsItsOwnRules) {
    // "1e" is read as 1 because an exponent needs digits, and "0x10" as 0 because no prefix is
    // recognised.
    const struct {
        const char* text;
        std::errc error;
        std::size_t used;
        float value;
    } cases[] = {
        {"1.5", std::errc{}, 3, 1.5f},
        {"-2e3x", std::errc{}, 4, -2000.0f},
        {"1e", std::errc{}, 1, 1.0f},
        {"0x10", std::errc{}, 1, 0.0f},
        {".5", std::errc{}, 2, 0.5f},
        {"inf", std::errc{}, 3, std::numeric_limits<float>::infinity()},
        {"1e-45", std::errc{}, 5, 1e-45f},
        {"+1", std::errc::invalid_argument, 0, 7.0f},
        {" 1", std::errc::invalid_argument, 0, 7.0f},
        {"", std::errc::invalid_argument, 0, 7.0f},
        {"1e40", std::errc::result_out_of_range, 4, 7.0f},
        {"1e-50", std::errc::result_out_of_range, 5, 7.0f},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        // A failed conversion leaves its output untouched, so the 7 must still be there after an
        // error, out of range included.
        float value = 7.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec, c.error) << c.text;
        // An out-of-range number is still consumed whole, 4 characters for 1e40, so its end is
        // checked like that of a success.
        if (c.error != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<std::size_t>(result.ptr - text.data()), c.used) << c.text;
        }
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
