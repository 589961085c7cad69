/*
 * Checks that std::bit_cast keeps the bits of a value, at compile time and at run time.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

TEST(BitCastTest, ReinterpretsTheBytes) {
    static_assert(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u);
    EXPECT_EQ(std::bit_cast<double>(std::uint64_t{0x4000000000000000u}), 2.0);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(-0.0f), 0x80000000u);
}

}  // namespace
