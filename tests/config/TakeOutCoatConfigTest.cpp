/*
 * Checks how a TakeOutCoatConfig record turns random draws into a type, a payout and a waiting
 * time, and when it allows an appearance. The fixture seeds the shared random generator before
 * each test, so results repeat from run to run, and resets the shared game time afterwards so that
 * later tests do not inherit it.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/TakeOutCoatConfig.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace harbour {
namespace {

// The worked record: 60 % type 0, 30 % type 1, 10 % type 2.
TakeOutCoatConfig Record() {
    TakeOutCoatConfig record;
    record.probabilities = {60, 30, 10};
    record.min_amount = {100, 300, 1000};
    record.max_amount = {200, 600, 2000};
    record.min_wait_time = {60, 90, 120};
    record.max_wait_time = {120, 180, 240};
    record.start_time = 30;
    record.gemstone = 7;
    return record;
}

class TakeOutCoatConfigTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(1234); }
    void TearDown() override { engine::Time::Reset(); }
};

TEST_F(TakeOutCoatConfigTest, TypeFollowsTheRunningSumOfChances) {
    const TakeOutCoatConfig record = Record();
    std::vector<int> draws;
    // The draws are recorded first, then the same seed replays them inside GetRandomCoatType. This
    // works only while each call uses exactly one Range(0, 100) draw; an extra draw would shift
    // all later comparisons.
    for (int i = 0; i < 2000; ++i) draws.push_back(engine::Random::Range(0, 100));
    engine::Random::Seed(1234);
    std::set<int> seen;
    for (int draw : draws) {
        // The limits are running sums, 60 and 60 + 30 = 90, so a draw of 60 is already type 1.
        const int expected = draw < 60 ? 0 : draw < 90 ? 1 : 2;
        ASSERT_EQ(record.GetRandomCoatType(), expected) << "draw " << draw;
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TakeOutCoatConfigTest, TypeEdgeTables) {
    TakeOutCoatConfig record;
    for (int i = 0; i < 500; ++i) {
        record.probabilities = {100};
        ASSERT_EQ(record.GetRandomCoatType(), 0);
        record.probabilities = {0, 100};
        ASSERT_EQ(record.GetRandomCoatType(), 1);
        record.probabilities = {};
        ASSERT_EQ(record.GetRandomCoatType(), 0);
    }
    record.probabilities = {0, 30};  // the shortfall below 100 goes to type 0
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(record.GetRandomCoatType());
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(TakeOutCoatConfigTest, PayoutIsIncomeTimesASinglePrecisionFactor) {
    TakeOutCoatConfig record = Record();
    // Equal limits leave the draw a single possible value. 537 / 100 in single precision is
    // 5.369999885559082, which shows up in the payout on 1000, while 450 / 100 = 4.5 is exact and
    // gives 9000 on 2000.
    record.min_amount = {537, 450};
    record.max_amount = {537, 450};
    EXPECT_EQ(record.GetEarnMoney(0, BigDecimal(1000)).ToString(), "5369.999885559082");
    EXPECT_EQ(record.GetEarnMoney(1, BigDecimal(2000)).ToString(), "9000");
    EXPECT_EQ(record.GetEarnMoney(1, BigDecimal(0)).ToString(), "0");        // no shop built
    EXPECT_EQ(record.GetEarnMoney(5, BigDecimal(2000)).ToString(), "9000");  // past the table: last type
}

TEST_F(TakeOutCoatConfigTest, PayoutAndWaitStayInsideTheirHalfOpenRanges) {
    const TakeOutCoatConfig record = Record();
    std::set<float> waits;
    for (int i = 0; i < 3000; ++i) {
        const BigDecimal payout = record.GetEarnMoney(1, BigDecimal(100));
        // The lower bound sits just under 300 because a single-precision factor can round slightly
        // below 3.
        ASSERT_GE(payout, BigDecimal(299.99));
        ASSERT_LT(payout, BigDecimal(599.999));
        const float wait = record.GetWaitTime(1);
        ASSERT_GE(wait, 90.0f);
        ASSERT_LT(wait, 180.0f);
        ASSERT_EQ(wait, static_cast<float>(static_cast<int>(wait)));
        waits.insert(wait);
    }
    EXPECT_EQ(waits.size(), 90u);  // every whole second of [90, 180) comes up
    EXPECT_EQ(*waits.begin(), 90.0f);
    EXPECT_EQ(*waits.rbegin(), 179.0f);
}

TEST_F(TakeOutCoatConfigTest, AppearsFromStartTimeOn) {
    const TakeOutCoatConfig record = Record();
    engine::Time::Reset();
    EXPECT_FALSE(record.canAppear());
    engine::Time::Advance(29.5f);
    EXPECT_FALSE(record.canAppear());
    // 29.5 and 0.5 are exact in binary, so the time is exactly 30 and the start time itself must
    // count.
    engine::Time::Advance(0.5f);
    EXPECT_TRUE(record.canAppear());
    EXPECT_EQ(record.diamond(), 7);
}

}  // namespace
}  // namespace harbour
