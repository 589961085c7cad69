/*
 * Checks DecimalLog10 against known logarithms, with std::nullopt expected for zero and negative
 * input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "numbers/DecimalLog.h"

namespace harbour {
namespace {

TEST(DecimalLogTest, Log10OfAnyPositiveAmountAndNoneForZeroOrLess) {
    const struct {
        const char* value;
        std::optional<double> log;
    } cases[] = {
        {"1", 0.0},
        {"1000", 3.0},
        {"0.01", -2.0},
        {"31622.7766", 4.5},
        // Beyond what a float holds.
        {"1000000000000000000000000000000000000000000000", 45.0},
        {"0", std::nullopt},
        {"-5", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> log = DecimalLog10(BigDecimal::Parse(c.value));
        // Presence is asserted before the values are compared, so the dereference of c.log below
        // is reached only when both sides hold a number.
        ASSERT_EQ(log.has_value(), c.log.has_value()) << c.value;
        if (log) {
            EXPECT_NEAR(*log, *c.log, 1e-6) << c.value;
        }
    }
    // Beyond what a double holds.
    const std::optional<double> huge = DecimalLog10(BigDecimal::Parse("25" + std::string(320, '0')));
    ASSERT_TRUE(huge.has_value());
    // 2.5e321 has the logarithm 321 + log10(2.5) = 321.39794.
    EXPECT_NEAR(*huge, 321.39794, 1e-5);
}

}  // namespace
}  // namespace harbour
