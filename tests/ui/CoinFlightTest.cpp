/*
 * Checks coins that fly from a screen point to a counter: their progress, their landing, the limit
 * of the pool and the tap that ends every flight early. Each test starts the interface, launches
 * coins through the component found in the scene, then steps frames and reads the flying count and
 * the transforms. Times and amounts come from the component's own flight time and pool size, so
 * retuning either one needs no new numbers here.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/CoinFlight.h"
#include "ui/InterfaceFixture.h"

namespace harbour {
namespace {

class CoinFlightTest : public test::InterfaceFixture {
protected:
    CoinFlight& flight() const { return *Find("CoinFlights")->GetComponent<CoinFlight>(); }
};

TEST_F(CoinFlightTest, CoinsFlyToTheCounterWhichPopsAsTheyLand) {
    StartInterface();
    CoinFlight& coins = flight();
    ASSERT_FALSE(coins.coins.empty());
    coins.Launch({640.0f, 300.0f});
    ASSERT_EQ(coins.flying(), 1u);
    engine::RectTransform* coin = coins.coins.front();
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    const engine::Vector2 start = CentreOf(*coin->gameObject());
    RunFor(CoinFlight::kFlightSeconds * 0.7f);
    const engine::Vector2 target = CentreOf(*coins.target->gameObject());
    const engine::Vector2 midway = CentreOf(*coin->gameObject());
    // On its way: nearer the counter than where it set off.
    EXPECT_LT(glm::distance(midway, target), glm::distance(start, target));
    // With the 0.7 before it, this makes 1.1 flights: the coin has landed, but the pop it caused
    // is still easing back.
    RunFor(CoinFlight::kFlightSeconds * 0.4f);
    EXPECT_EQ(coins.flying(), 0u);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_GT(coins.pop->localScale().x, 1.0f);  // the pop, easing back
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(coins.pop->localScale().x, 1.0f);
}

TEST_F(CoinFlightTest, OffTheScreenOrPastThePoolNoCoinFliesAndATapLandsThemAll) {
    StartInterface();
    CoinFlight& coins = flight();
    coins.Launch({-10.0f, 300.0f});
    coins.Launch({640.0f, 5000.0f});
    EXPECT_EQ(coins.flying(), 0u);
    // Three launches more than the pool holds. The surplus is dropped, as the count stops at the
    // pool's size.
    for (size_t i = 0; i < coins.coins.size() + 3; ++i) coins.Launch({640.0f, 300.0f});
    EXPECT_EQ(coins.flying(), coins.coins.size());
    engine::Input::BeginFrame();
    engine::Input::PressPointer({5.0f, 5.0f});
    runner->Step();
    EXPECT_EQ(coins.flying(), 0u);
}

}  // namespace
}  // namespace harbour
