/*
 * Feeds Statistics good, bad and unknown entries at once and checks that bad ones become zero with
 * the others intact, then that the result survives being written and read again.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "core/Statistics.h"

namespace harbour {
namespace {

TEST(StatisticsTest, ReadLenientlyLikeTheSettings) {
    test::LogCapture log;
    const Statistics read =
        Statistics::FromJson(R"({"coinsEarned": "1234.5", "sales": 12, "boatsWelcomed": -3,
        "playSeconds": "long", "offersAccepted": {"QuickService": 2, "HotBall": 1.5}, "color": "blue"})");
    EXPECT_EQ(read.coinsEarned, BigDecimal::Parse("1234.5"));
    EXPECT_EQ(read.sales, 12);
    EXPECT_EQ(read.boatsWelcomed, 0);
    EXPECT_EQ(read.playSeconds, 0.0);
    EXPECT_EQ(read.offersAccepted.at("QuickService"), 2);
    // The fractional count 1.5 reads as 0, while its neighbour in the same object keeps its 2.
    EXPECT_EQ(read.offersAccepted.at("HotBall"), 0);
    EXPECT_NE(log.text().find("\"boatsWelcomed\" is -3"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("unknown entry \"color\""), std::string::npos);
    // Valid JSON that isn't an object gives empty statistics.
    EXPECT_EQ(Statistics::FromJson("[1, 2]"), Statistics());
    EXPECT_EQ(Statistics::FromJson(read.ToJson()), read);
}

}  // namespace
}  // namespace harbour
