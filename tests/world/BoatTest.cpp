/*
 * Runs a small harbour frame by frame and watches its boats. A test changes config and status,
 * calls StartTown(), then lets RunUntil() play frames until a condition holds or the time is up.
 * The first group follows boats from their release through mooring, landing and boarding to the
 * return to the pool; the second checks how the wharf's level opens berths and how its advertising
 * sets the time between boats. Boats and shoppers are pooled objects used again and again, so the
 * tests compare pointers to tell whether the same one came back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "world/AStarPath.h"
#include "world/BoatController.h"
#include "world/BoatFixture.h"
#include "world/BoatPool.h"
#include "world/BoatSpawner.h"
#include "world/BridgeController.h"
#include "world/GameController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"
#include "world/TouristWharfController.h"

namespace harbour::test {
namespace {

using Boat = BoatController::BoatState;
using Berth = BridgeController::BridgeState;

// Distance on the ground: the height is left out, so a boat and a mooring point at different
// heights can still count as close.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class BoatTest : public BoatFixture {
protected:
    // Runs until the next boat is released and returns it.
    BoatController* NextBoat(float seconds = 15.0f) {
        // The boats already out are remembered, so the one returned is told by its pointer. A
        // pooled boat sent out again therefore counts as new. The number out has to rise above
        // this starting count for the wait to end.
        const std::vector<BoatController*> before = Active();
        EXPECT_TRUE(RunUntil([&] { return Active().size() > before.size(); }, seconds));
        for (BoatController* boat : Active()) {
            if (std::find(before.begin(), before.end(), boat) == before.end()) return boat;
        }
        // Reached when the time ran out without a release; callers assert on the null before they
        // use the boat.
        return nullptr;
    }
};

TEST_F(BoatTest, ABoatMoorsOnItsLaneLandsFiveOneASecondAndLeavesOnceTheLastIsAboard) {
    StartTown();
    BoatController* boat = NextBoat();
    ASSERT_NE(boat, nullptr);
    EXPECT_NEAR(engine::Time::time(), 10.0f, 0.25f);  // 6 boats a minute
    EXPECT_EQ(boat->_boatState, Boat::GoParkPoint);
    EXPECT_EQ(boat->targetBridge, berths[0]);
    EXPECT_EQ(berths[0]->_state, Berth::Used);
    EXPECT_EQ(boat->astarPath->graphMask, 1u << 1);  // berth 0 sails on lane 1

    ASSERT_TRUE(RunUntil([&] { return boat->canPickUp(); }, 10.0f));
    EXPECT_LE(FlatDistance(boat->transform()->position(), berths[0]->parkPoint()), 2.0f);
    EXPECT_TRUE(boat->parkEffect->activeSelf());
    EXPECT_FALSE(boat->waveEffects->activeSelf());

    std::vector<float> landedAt;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Repeated every frame so that each new shopper is held as soon as it lands. These
            // shoppers want no shop and would board at once, and the list would never reach five.
            HoldAshore(boat);
            if (boat->shopperList.size() > landedAt.size()) landedAt.push_back(engine::Time::time());
            return boat->shopperList.size() == 5;
        },
        10.0f));
    for (size_t i = 1; i < landedAt.size(); ++i) EXPECT_NEAR(landedAt[i] - landedAt[i - 1], 1.0f, 0.15f);
    for (ShopperController* shopper : boat->shopperList) {
        EXPECT_TRUE(OnLanding(berths[0], shopper->transform()->position()));
        EXPECT_EQ(shopper->boat, boat);
    }
    // Euler angles are read back as positive degrees: -110 + 360 = 250.
    EXPECT_NEAR(boat->transform()->eulerAngles().y, 250.0f, 0.5f);  // turned to (0, -110, 0)

    // Four board: the boat waits for the fifth, its berth still taken.
    const std::vector<ShopperController*> landed = boat->shopperList;
    // Enabling the shoppers undoes HoldAshore(). The copy is indexed because boarding takes a
    // shopper out of the boat's own list.
    for (size_t i = 0; i < 4; ++i) landed[i]->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return boat->shopperList.size() == 1; }, 5.0f));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Pooled(landed[i]));
    // A condition that is never true simply plays three seconds, long enough for a boat that did
    // not wait for the fifth to leave.
    RunUntil([] { return false; }, 3.0f);
    EXPECT_EQ(boat->_boatState, Boat::Parking);
    EXPECT_EQ(berths[0]->_state, Berth::Used);

    landed[4]->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return boat->_boatState == Boat::Back; }, 2.0f));
    EXPECT_EQ(berths[0]->_state, Berth::Empty);
    EXPECT_TRUE(boat->waveEffects->activeSelf());
    EXPECT_FALSE(boat->parkEffect->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Pooled(boat); }, 15.0f));
    // A pooled boat keeps its last position, so this still tells where the trip ended.
    EXPECT_LE(FlatDistance(boat->transform()->position(), spawners[0]->backPoint->position()), 2.0f);
}

TEST_F(BoatTest, EachBoatLandsTheShoppersOfTheWharfLevelItLeavesAt) {
    status.TouristWharf.saleManCount = 1;
    StartTown();
    // Level n takes entry n - 1, and levels past the list keep the last entry: level 4 still lands
    // 9.
    wharf->shoppersPerBoat = {3, 6, 9};
    for (const int32_t expected : {3, 6, 9, 9}) {
        SCOPED_TRACE("wharf level " + std::to_string(wharf->level));
        ASSERT_TRUE(RunUntil([&] { return !Active().empty(); }, 15.0f));
        EXPECT_EQ(Active().front()->maxCapacity, expected);
        // Boats are sent home early and the water is emptied before the level rises, so the next
        // boat seen has left at the new level.
        for (BoatController* boat : Active()) boat->Back();
        ASSERT_TRUE(RunUntil([&] { return Active().empty(); }, 30.0f));
        wharf->UpdateLevel();
    }
}

TEST_F(BoatTest, WithoutAFreeBerthOrAnOpenShopTheBoatTurnsBackAtOnce) {
    for (const bool freeBerth : {false, true}) {
        SCOPED_TRACE(freeBerth ? "no open shop" : "no free berth");
        StartTown();
        if (freeBerth) {
            ShopTakesShoppers(false);
        } else {
            // Level 2 opens two berths and the third stays closed, so marking these two leaves
            // none free.
            berths[0]->Used();
            berths[1]->Used();
        }
        BoatController* boat = NextBoat();
        ASSERT_NE(boat, nullptr);
        EXPECT_EQ(boat->_boatState, Boat::Back);
        EXPECT_EQ(boat->targetBridge, nullptr);
        // With no shop open, a free berth must not stay reserved for the boat that turned back.
        EXPECT_EQ(berths[0]->_state, freeBerth ? Berth::Empty : Berth::Used);
        EXPECT_EQ(berths[1]->_state, freeBerth ? Berth::Empty : Berth::Used);
        EXPECT_EQ(berths[2]->_state, Berth::Close);
        ASSERT_TRUE(RunUntil([&] { return Pooled(boat); }, 5.0f));
        EXPECT_TRUE(boat->shopperList.empty());
        EXPECT_TRUE(shopperPool->shoppers.empty());  // nobody was ever landed
    }
}

TEST_F(BoatTest, ShoppersLeftAshoreByAnEarlyDepartureBoardTheSameBoatWhenItMoorsAgain) {
    status.TouristWharf.saleManCount = 1;  // one berth
    StartTown();
    BoatController* first = NextBoat();
    ASSERT_NE(first, nullptr);
    // The first shopper boards at once, so the boat leaves while the other four still land.
    ASSERT_TRUE(RunUntil([&] { return first->_boatState == Boat::Back; }, 10.0f));
    // The berth is freed when the boat departs, not when it reaches the pool; the second boat
    // below depends on this.
    EXPECT_EQ(berths[0]->_state, Berth::Empty);
    std::vector<ShopperController*> leftAshore;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (ShopperController* shopper : first->shopperList) {
                if (std::find(leftAshore.begin(), leftAshore.end(), shopper) == leftAshore.end())
                    leftAshore.push_back(shopper);
            }
            // Five shoppers land and one has boarded, which leaves four. They are gathered over
            // several frames because they land one a second.
            return leftAshore.size() == 4;
        },
        5.0f));

    // The berth is free for the next boat while the first is still on its way out.
    BoatController* second = NextBoat();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->targetBridge, berths[0]);
    EXPECT_EQ(first->_boatState, Boat::Back);
    EXPECT_FALSE(Pooled(first));

    // Nobody boards a boat that is not theirs; they wait until the first boat is back in service.
    ASSERT_TRUE(RunUntil([&] { return Pooled(first) && second->canPickUp(); }, 15.0f));
    // Two seconds beside the second boat, which can take passengers: shoppers that accepted any
    // moored boat would be gone by then.
    RunUntil([] { return false; }, 2.0f);
    for (ShopperController* shopper : leftAshore) {
        EXPECT_FALSE(Pooled(shopper));
        EXPECT_EQ(shopper->shopperState, ShopperController::ShopperState::BackBoat);
        EXPECT_TRUE(OnLanding(berths[0], shopper->transform()->position()));
    }
    // The next boat out is the first one again, reset; once it moors they board.
    BoatController* again = NextBoat();
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->targetBridge, berths[0]);
    ASSERT_TRUE(RunUntil([&] { return again->canPickUp(); }, 15.0f));
    EXPECT_TRUE(RunUntil(
        [&] {
            for (ShopperController* shopper : leftAshore) {
                // A shopper still waits only while it is out of the pool and bound to the first
                // boat. Once aboard, its object may be landed again for another boat.
                if (!Pooled(shopper) && shopper->boat == first) return false;
            }
            return true;
        },
        0.5f));
}

TEST_F(BoatTest, EachPairOfBerthsSailsOnItsOwnLane) {
    berthCount = 8;
    status.TouristWharf.saleManCount = 8;
    StartTown();
    // Berths pair up from the two ends inwards: 0 and 7 share lane 1, 3 and 4 share lane 4.
    const uint32_t lanes[] = {1, 2, 3, 4, 4, 3, 2, 1};
    for (size_t i = 0; i < berths.size(); ++i) {
        SCOPED_TRACE(i);
        BoatController* boat = boatPool->Create(spawners[0]->transform()->position());
        // This boat is taken from the pool by hand instead of being released by a spawner, so it
        // is given its controller before it leaves.
        boat->gameController = controller;
        boat->LeaveToTargetBridge(berths[i], true);
        EXPECT_EQ(boat->astarPath->graphMask, 1u << lanes[i]);
    }
}

TEST_F(BoatTest, DuringTheTutorialOneBoatComesAndWaitsForTheTutorialAtEachStep) {
    tutorial = true;
    StartTown();
    ASSERT_EQ(Boats().size(), 1u);
    BoatController* boat = Boats()[0];
    EXPECT_EQ(firstBoats, std::vector<BoatController*>{boat});
    EXPECT_EQ(boat->_boatState, Boat::GoParkPoint);
    EXPECT_FALSE(boat->isCanBack);
    const engine::Vector3 waiting = boat->transform()->position();
    // At 6 boats a minute the timer would release about three boats in these 30 seconds.
    RunUntil([] { return false; }, 30.0f);
    EXPECT_EQ(Boats().size(), 1u);  // no boat on the timer
    EXPECT_LT(FlatDistance(boat->transform()->position(), waiting), 0.01f);

    boat->RelifeSpeed();
    ASSERT_TRUE(RunUntil([&] { return boat->canPickUp(); }, 10.0f));
    EXPECT_EQ(signals, std::vector<std::string>{"FirstBoatParking"});
    // Moored and able to take passengers, the boat still lands nobody by itself during the
    // tutorial.
    RunUntil([] { return false; }, 3.0f);
    EXPECT_TRUE(boat->shopperList.empty());

    // Landed by the tutorial, its shoppers board again, and the boat still waits.
    boat->StartCoroutine(boat->CreateShopper());
    RunUntil([] { return false; }, 6.0f);
    // Each shopper is aboard and back in the pool before the next one lands a second later, so the
    // same object serves all five.
    EXPECT_EQ(shopperPool->shoppers.size(), 1u);  // one shopper, landed and back five times
    EXPECT_EQ(boat->_boatState, Boat::Parking);

    // Capturing starts just before the call, so the line found below was logged by it and not by
    // an earlier step.
    engine::LogCapture log;
    boat->NewPlayerBack();
    EXPECT_EQ(boat->_boatState, Boat::Back);
    EXPECT_TRUE(Contains(log.lines(), "new player"));
    EXPECT_EQ(berths[0]->_state, Berth::Empty);
}

}  // namespace
}  // namespace harbour::test

namespace harbour::test {
namespace {

class TouristWharfTest : public BoatFixture {
protected:
    // Runs `seconds` of frames; returns the game times at which a spawner released a boat (a
    // frame or two after its count is up).
    std::vector<float> Releases(float seconds) {
        std::vector<float> times;
        std::vector<BoatController*> active = Active();
        RunUntil(
            [&] {
                const std::vector<BoatController*> now = Active();
                for (BoatController* boat : now) {
                    if (std::find(active.begin(), active.end(), boat) == active.end())
                        times.push_back(engine::Time::time());
                }
                // Compared frame by frame, so a boat that returns to the pool and goes out again
                // within the period is counted a second time.
                active = now;
                return false;
            },
            seconds);
        return times;
    }
};

TEST_F(TouristWharfTest, TheWharfLevelOpensBerthsUpToTheBerthsThere) {
    // Half a berth a level: levels 1 and 2 open one, level 3 two and level 5 three. Level 9 would
    // open five, but only three stand there, so the count is capped and a line is logged.
    config.ShopConfig.TouristWharf.salary_price = {"0.5"};
    struct Case {
        int level;
        int open;
        bool capped;
    };
    for (const Case& c :
         {Case{1, 1, false}, Case{2, 1, false}, Case{3, 2, false}, Case{5, 3, false}, Case{9, 3, true}}) {
        SCOPED_TRACE(c.level);
        status.TouristWharf.saleManCount = c.level;
        // Made anew for each case and before StartTown(), so it holds that start's lines and none
        // from the case before.
        engine::LogCapture log;
        StartTown();
        EXPECT_EQ(wharf->berthCount, c.open);
        EXPECT_EQ(Contains(log.lines(), "berths, the wharf has"), c.capped);
        for (size_t i = 0; i < berths.size(); ++i) {
            const bool open = static_cast<int>(i) < c.open;
            EXPECT_EQ(berths[i]->_state, open ? Berth::Empty : Berth::Close);
            EXPECT_EQ(berths[i]->gameObject()->activeSelf(), open);
        }
    }
}

TEST_F(TouristWharfTest, ALevelOpensTheNextBerthAndLeavesABusyBerthToItsBoat) {
    config.ShopConfig.TouristWharf.salary_price = {"0.5"};
    status.TouristWharf.saleManCount = 1;
    StartTown();
    berths[0]->Used();
    wharf->UpdateLevel();  // level 2: still one berth
    EXPECT_EQ(wharf->berthCount, 1);
    // Raising the level must not reset a berth in use, or a second boat could be sent to it.
    EXPECT_EQ(berths[0]->_state, Berth::Used);
    EXPECT_FALSE(berths[1]->gameObject()->activeSelf());
    wharf->UpdateLevel();  // level 3: two
    EXPECT_EQ(berths[0]->_state, Berth::Used);
    EXPECT_EQ(berths[1]->_state, Berth::Empty);
    EXPECT_TRUE(berths[1]->gameObject()->activeSelf());
    EXPECT_EQ(berths[2]->_state, Berth::Close);
    // Only the used berth counts as occupied; the empty and the closed one do not.
    EXPECT_EQ(wharf->GetOccupyBridgeCount(), 1);
}

TEST_F(TouristWharfTest, SpawnersShareTheStreamAndAnAdvertisingLevelRestartsTheirCount) {
    spawnerCount = 2;
    config.ShopConfig.TouristWharf.start_sell_price = 3;  // 3 boats a minute, 4.5 at advertising level 1
    StartTown();
    // Two spawners share 3 boats a minute, so each waits 60 * 2 / 3 = 40 seconds and both release
    // at about the same time.
    EXPECT_FLOAT_EQ(spawners[0]->speed, 40.0f);
    std::vector<float> released = Releases(50.0f);
    ASSERT_EQ(released.size(), 2u);
    for (float at : released) EXPECT_NEAR(at, 40.0f, 0.4f);

    wharf->UpadvertisingLevel();  // at 50 s: each spawner counts 26.7 s from now
    EXPECT_FLOAT_EQ(wharf->shipStreamSpeed, 4.5f);
    released = Releases(30.0f);
    ASSERT_EQ(released.size(), 2u);
    // The new wait is 60 * 2 / 4.5 = 26.7 seconds, so the boats leave at about 76.7. Counts left
    // running would give 80 at the old speed, or 66.7 if the new wait were measured from the last
    // release.
    for (float at : released) EXPECT_NEAR(at, 50.0f + 60.0f * 2 / 4.5f, 0.4f);
}

}  // namespace
}  // namespace harbour::test
