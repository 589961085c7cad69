/*
 * Follows the train through its round of states, GoParkPoint, Parking, Back and Queue, and checks
 * its timing and the shoppers it lands and takes back. When() runs the town until a state is
 * reached and returns the game time, so most checks compare two such times. The tests cover a
 * regular call, an extra call made by MoreShopper(), and shoppers left behind until the next call.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "world/BoatFixture.h"
#include "world/GameController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"
#include "world/TrainController.h"

namespace harbour::test {
namespace {

using Train = BoatController::BoatState;

class TrainTest : public BoatFixture {
protected:
    // Runs until the train's state is `state`; the game time then.
    float When(Train state, float seconds = 60.0f) {
        EXPECT_TRUE(RunUntil([&] { return train->_boatState == state; }, seconds));
        return engine::Time::time();
    }
    float x() const { return train->transform()->localPosition().x; }
};

TEST_F(TrainTest, ARegularCallComesEvery43SecondsAndLandsNobody) {
    StartTown();
    const float in = When(Train::GoParkPoint);
    EXPECT_NEAR(in, 30.0f, 0.25f);
    EXPECT_NEAR(x(), -50.0f, 0.5f);
    // Times are measured from the moment the train sets off: 4 s in, 5 s standing, 4 s out and 30
    // s away make the 43 s round. Meanwhile x runs from -50 through 0 to 50.
    EXPECT_NEAR(When(Train::Parking) - in, 4.0f, 0.15f);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_NEAR(When(Train::Back) - in, 9.0f, 0.15f);
    EXPECT_NEAR(When(Train::Queue) - in, 13.0f, 0.15f);
    EXPECT_FLOAT_EQ(x(), 50.0f);
    EXPECT_NEAR(When(Train::GoParkPoint) - in, 43.0f, 0.25f);
    When(Train::Parking);
    EXPECT_TRUE(train->shopperList.empty());
}

TEST_F(TrainTest, AMoreShoppersCallLandsThemAllAtOnceAndTheTrainStillStaysItsTime) {
    StartTown();
    controller->MoreShopper(12);
    // The extra call brings the train at once: 5 s is enough for the 4 s ride in but not for the
    // regular first call at 30 s.
    const float stopped = When(Train::Parking, 5.0f);
    ASSERT_EQ(train->shopperList.size(), 12u);
    // The set merges equal x values, so more than 6 of 12 tolerates some coincidences but not one
    // shared spot.
    std::set<float> spots;
    for (ShopperController* shopper : train->shopperList) {
        EXPECT_TRUE(OnLanding(station, shopper->transform()->position()));
        EXPECT_EQ(shopper->boat, train);
        spots.insert(shopper->transform()->position().x);
    }
    EXPECT_GT(spots.size(), 6u);  // random spots of the landing area

    // They board again at once; the train does not leave early for being empty.
    ASSERT_TRUE(RunUntil([&] { return train->shopperList.empty(); }, 2.0f));
    EXPECT_EQ(shopperPool->shoppers.size(), 12u);
    EXPECT_EQ(train->_boatState, Train::Parking);
    // The same 5 s stay as on a regular call, 9 - 4.
    EXPECT_NEAR(When(Train::Back) - stopped, 5.0f, 0.15f);
}

TEST_F(TrainTest, ShoppersWhoMissTheTrainWaitForTheNextCallWhichTheExtraCallBroughtForward) {
    StartTown();
    RunUntil([] { return false; }, 20.0f);
    controller->MoreShopper(3);
    When(Train::Parking, 5.0f);
    // A copy, because the train's own list empties once they board.
    const std::vector<ShopperController*> landed = train->shopperList;
    ASSERT_EQ(landed.size(), 3u);
    HoldAshore(train);
    const float away = When(Train::Queue, 15.0f);
    // Released after the train has gone, so they are free to board but have nothing to board yet.
    HoldAshore(train, false);
    RunUntil([] { return false; }, 5.0f);
    for (ShopperController* shopper : landed) {
        EXPECT_FALSE(Pooled(shopper));
        EXPECT_EQ(shopper->shopperState, ShopperController::ShopperState::BackBoat);
    }

    // The away time counted before the extra call still counts: the train is back 10 s later.
    const float in = When(Train::GoParkPoint, 20.0f);
    // 20 s of the 30 s away time had passed before the extra call, which leaves 30 - 20 = 10 s.
    EXPECT_NEAR(in - away, 10.0f, 0.3f);
    When(Train::Parking, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return train->shopperList.empty(); }, 2.0f));
    for (ShopperController* shopper : landed) EXPECT_TRUE(Pooled(shopper));
}

}  // namespace
}  // namespace harbour::test
