#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"
#include "view/RewardEffectController.h"
#include "world/BoatFixture.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/TakeOutBoat.h"
#include "world/TakeOutBoatSpawner.h"

namespace harbour::test {
namespace {

using Boat = BoatController::BoatState;
using Berth = BridgeController::BridgeState;

class TakeOutTest : public BoatFixture {
protected:
    // Runs until a take-out boat more than `count` is out and returns the newest.
    TakeOutBoat* NextBoat(size_t count, float seconds) {
        // The comparison is strict, so with count 0 a boat that is already out is returned at
        // once. A timeout gives nullptr, which callers must rule out before they use the boat.
        if (!RunUntil([&] { return TakeOutBoats().size() > count; }, seconds)) return nullptr;
        return TakeOutBoats().back();
    }
    // Looks at the current frame's starts, so call it before the next step. Starts that are not
    // one-shots are left out.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> clips;
        for (const engine::AudioSource::Start& start : audioSource->startedThisFrame()) {
            if (start.oneShot) clips.push_back(start.clip);
        }
        return clips;
    }
};

TEST_F(TakeOutTest, NoBoatBeforeTheStartTimeAndThePayoutIsFixedWhenTheBoatSetsOff) {
    config.TakeOutCoat.VANS.start_time = 20;
    StartTown();
    TakeOutBoat* boat = NextBoat(0, 25.0f);
    ASSERT_NE(boat, nullptr);
    EXPECT_GE(engine::Time::time(), 20.0f);
    EXPECT_LT(engine::Time::time(), 20.3f);
    EXPECT_EQ(boat->_boatState, Boat::GoParkPoint);
    EXPECT_EQ(boat->targetBridge, bridges[0]);
    EXPECT_EQ(bridges[0]->_state, Berth::Used);
    const BigDecimal income = controller->GetAllShopProfitMinunte();
    ASSERT_GT(income, BigDecimal(0));
    EXPECT_EQ(boat->_earnMoney, income * BigDecimal(2));  // two minutes of income

    // A bigger income after it set off changes nothing; a tap while it sails in does nothing.
    controller->UpLevelShop(ShopType::RestaurantShop, BigDecimal(0));
    // The upgrade must really change the income, otherwise the next check would pass even for a
    // payout that follows it.
    ASSERT_NE(controller->GetAllShopProfitMinunte(), income);
    EXPECT_EQ(boat->_earnMoney, income * BigDecimal(2));
    boat->OnPointerClick();
    EXPECT_EQ(boat->_boatState, Boat::GoParkPoint);
    EXPECT_TRUE(boat->box->activeSelf());
    EXPECT_EQ(controller->coin(), BigDecimal(0));

    ASSERT_TRUE(RunUntil([&] { return boat->canPickUp(); }, 15.0f));
    EXPECT_TRUE(boat->parkEffect->activeSelf());
    EXPECT_FALSE(boat->waveEffects->activeSelf());
    EXPECT_TRUE(boat->shopperList.empty());
}

TEST_F(TakeOutTest, MooredBoatsWaitForTheTapAndTheNextComesOnceAPauseAfterTheLastSetOff) {
    config.TakeOutCoat.VANS.start_time = 0;
    StartTown();
    TakeOutBoat* first = NextBoat(0, 1.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->tapMarker, nullptr);
    EXPECT_FALSE(first->tapMarker->activeSelf());  // no marker while it sails
    TakeOutBoat* second = NextBoat(1, 31.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(engine::Time::time(), 30.1f, 0.25f);
    EXPECT_EQ(second->targetBridge, bridges[1]);
    RunUntil([] { return false; }, 200.0f);
    EXPECT_EQ(TakeOutBoats().size(), 2u);  // both berths held by boats nobody collected
    ASSERT_TRUE(first->canPickUp());
    EXPECT_TRUE(first->tapMarker->activeSelf());  // moored, it waits for the tap

    const BigDecimal payout = first->_earnMoney;
    const engine::Vector3 at = first->transform()->position();
    first->OnPointerClick();
    EXPECT_FALSE(first->box->activeSelf());
    EXPECT_FALSE(first->tapMarker->activeSelf());
    EXPECT_EQ(first->_boatState, Boat::Back);
    EXPECT_EQ(bridges[0]->_state, Berth::Empty);
    EXPECT_EQ(controller->coin(), payout);
    EXPECT_EQ(GameMgr::Instance().takeoutCount(), 1);
    EXPECT_EQ(signals, std::vector<std::string>{"FirstGainTakeOut"});
    EXPECT_EQ(OneShots(), std::vector<std::string>{"cashregister1"});
    EXPECT_EQ(worldEffect->countmeshText->text, "+" + NumberUnit::NumUnitString(payout, 2));
    EXPECT_EQ(worldEffect->transform()->position(), at + engine::Vector3(0.0f, 5.0f, 1.0f));
    // The windfall shows on the screen too, the same amount in the same form (it once dropped the
    // decimals: 1.99K read "+1K").
    EXPECT_EQ(controller->UIRewardEffect->countText->text, worldEffect->countmeshText->text);

    // The pause since the last boat has long passed: the next one sets off in the next frame.
    Step();
    ASSERT_EQ(TakeOutBoats().size(), 3u);
    EXPECT_EQ(TakeOutBoats().back()->targetBridge, bridges[0]);
    ASSERT_TRUE(RunUntil([&] { return TakeOutBoats().size() == 2; }, 10.0f));  // the first is gone
}

TEST_F(TakeOutTest, WithNoOpenShopTheBoatSailsBackWithoutABerthAndTheNextWaitsAFullPause) {
    config.TakeOutCoat.VANS.start_time = 1;
    StartTown();
    ShopTakesShoppers(false);
    TakeOutBoat* boat = NextBoat(0, 2.0f);
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->_boatState, Boat::Back);
    EXPECT_EQ(boat->targetBridge, nullptr);
    EXPECT_EQ(bridges[0]->_state, Berth::Empty);
    // The list has to be empty first, or NextBoat(0, ...) would return this same boat at once.
    ASSERT_TRUE(RunUntil([&] { return TakeOutBoats().empty(); }, 5.0f));
    EXPECT_NE(NextBoat(0, 30.0f), nullptr);
    // The boat set off at about 1 s, so the next is due near 1 + 30 = 31 s: a trip without a berth
    // still costs the full pause, counted from when it set off.
    EXPECT_NEAR(engine::Time::time(), 31.1f, 0.25f);
}

}  // namespace
}  // namespace harbour::test
