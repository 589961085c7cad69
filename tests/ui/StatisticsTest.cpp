#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/InterfaceFixture.h"
#include "ui/StatisticsKeeper.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class StatisticsTest : public test::InterfaceFixture {};

// What a session counts is in statistics.json when the town closes, and the next session goes
// on from it; the settings' panel shows it.
TEST_F(StatisticsTest, SurviveARestart) {
    StartInterface();
    controller->AddCoin(BigDecimal(1000));
    controller->GetTakeOutBoatMoney(BigDecimal(50), 0);
    controller->ServeCustomer(ShopType::RestaurantShop);
    now += 90.0;
    StartInterface();
    controller->AddCoin(BigDecimal(200));
    now += 30.0;

    const Statistics statistics = ui.statistics->Current();
    EXPECT_EQ(statistics.coinsEarned, BigDecimal(1250));
    EXPECT_EQ(statistics.takeOutCollected, 1);
    EXPECT_EQ(statistics.shoppersServed, 1);
    EXPECT_DOUBLE_EQ(statistics.playSeconds, 120.0);
    EXPECT_DOUBLE_EQ(statistics.founded, kStartTime);
    EXPECT_GT(statistics.bestIncomePerMinute, BigDecimal(0));

    Tap("settingsBtn");
    Tap("statisticsBtn");
    ASSERT_TRUE(Shown("statisticsPanel"));
    bool shown = false;
    runner->scene()->ForEach<engine::Text>(
        [&](const engine::Text& text) { shown = shown || text.text == "1.25K"; });
    EXPECT_TRUE(shown) << "the coins earned on the panel";
}

}  // namespace
}  // namespace harbour
