#include <gtest/gtest.h>

#include <string_view>

#include "engine/DurableFile.h"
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

// A new game keeps the old town's statistics beside its save's backup, and the new town counts
// from zero, founded when it opens: they once carried on through "Start a new game".
TEST_F(StatisticsTest, BelongToTheTownANewGameLeaves) {
    StartInterface();
    controller->AddCoin(BigDecimal(1000));
    controller->GetTakeOutBoatMoney(BigDecimal(50), 0);
    now += 60.0;
    ui.statistics->StartOver(".before-new-game-1700000060");
    now += 5.0;
    StartInterface();  // the new town; the old one's close writes nothing more

    const Statistics fresh = ui.statistics->Current();
    EXPECT_EQ(fresh.coinsEarned, BigDecimal(0));
    EXPECT_EQ(fresh.takeOutCollected, 0);
    EXPECT_DOUBLE_EQ(fresh.founded, kStartTime + 65.0);
    const auto kept =
        engine::DurableFile::Read(folder.path() / "statistics.json.before-new-game-1700000060", 1 << 20);
    ASSERT_TRUE(kept.has_value());
    const Statistics old =
        Statistics::FromJson(std::string_view(reinterpret_cast<const char*>(kept->data()), kept->size()));
    EXPECT_EQ(old.coinsEarned, BigDecimal(1050));
    EXPECT_EQ(old.takeOutCollected, 1);
    EXPECT_DOUBLE_EQ(old.founded, kStartTime);
    EXPECT_DOUBLE_EQ(old.playSeconds, 60.0);
}

}  // namespace
}  // namespace harbour
