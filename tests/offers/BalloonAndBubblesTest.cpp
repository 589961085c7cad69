/*
 * Flies the balloon and slides the offer bubbles through simulated frames, checking states,
 * positions and dialogs along the way. The balloon tests call the controller directly and then run
 * frames until its state changes, with time limits worked out from its own speeds. The bubble
 * tests raise the reward manager's appear and disappear events themselves, so no offer timer has
 * to run out first. The queue's list changes as soon as an event is raised, while the bubbles need
 * about a second and a half of frames to reach their places, which is why checks of places follow
 * a RunFor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "offers/BubbleQueue.h"
#include "offers/HotBallController.h"
#include "offers/OfferFixture.h"
#include "offers/RewardManager.h"

namespace harbour {
namespace {

using engine::Vector3;
using State = HotBallController::State;

class BalloonTest : public test::OfferFixture {
protected:
    // The fixture's flame has playOnAwake off, so it burns only once something has started it.
    bool Flaming() const { return hotBall->flyEffects[0]->isPlaying(); }
    bool VipShown() const { return Shown("vipHotBallDialog"); }
};

TEST_F(BalloonTest, FliesInRestsForItsGiftAndFliesAwayOnceGranted) {
    StartOffers();
    hotBall->Come();
    EXPECT_TRUE(hotBall->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(hotBall->state, State::Come);
    hotBall->OnPointerClick();
    EXPECT_FALSE(VipShown()) << "tapped while flying in";
    // The arrival is bracketed by a second on either side. At a moveSpeed of 10, say, the 120
    // units take 12 s: the balloon must not rest within the first 11 s of the wait and must rest
    // within the 2 s after that.
    const float flight = kStartHeight / hotBall->moveSpeed;
    EXPECT_FALSE(RunUntil([this] { return hotBall->state == State::Idle; }, flight - 1.0f));
    ASSERT_TRUE(RunUntil([this] { return hotBall->state == State::Idle; }, 2.0f));
    // Movement goes in whole frames, so the balloon may stop a little off the point. The margin is
    // one and a half times what it covers in 0.1 s.
    EXPECT_LT(glm::length(hotBall->transform()->position() - kIdlePoint), hotBall->moveSpeed * 0.1f * 1.5f);
    EXPECT_TRUE(Flaming());

    // Not through a widget lying over it.
    engine::Input::BeginFrame();
    engine::Input::PressPointer(CentreOf(*Find("CoinPanel")));
    // The handler is called directly, so the pointer lying over the panel is all that can make it
    // refuse.
    hotBall->OnPointerClick();
    EXPECT_FALSE(VipShown());
    engine::Input::ReleasePointer(CentreOf(*Find("CoinPanel")));
    Step();
    // Clear of the interface.
    engine::Input::BeginFrame();
    engine::Input::MovePointer({640.0f, 360.0f});
    Step();

    hotBall->OnPointerClick();
    ASSERT_TRUE(VipShown());
    // Closing without accepting leaves the balloon at rest, so a second tap can open the same
    // dialog again.
    Tap("Close");
    EXPECT_EQ(hotBall->state, State::Idle);
    hotBall->OnPointerClick();
    ASSERT_TRUE(VipShown());
    Tap("acceptBtn");
    EXPECT_EQ(hotBall->state, State::Leave);
    EXPECT_FALSE(Flaming());
    // It leaves upright: tilt about x and z must be gone, while the heading about y is left open.
    const Vector3 angles = hotBall->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    // Same bracketing as for the flight in, with half a second on either side of the computed
    // climb.
    const float climb = HotBallController::kGoneHeight / hotBall->upSpeed;
    EXPECT_FALSE(RunUntil([this] { return hotBall->state == State::Despear; }, climb - 0.5f));
    ASSERT_TRUE(RunUntil([this] { return hotBall->state == State::Despear; }, 1.0f));
    EXPECT_FALSE(hotBall->gameObject()->activeSelf());
    // Strictly above the limit, since the balloon must have passed that height before it is put
    // away.
    EXPECT_GT(hotBall->transform()->position().y - kIdlePoint.y, HotBallController::kGoneHeight);
}

TEST_F(BalloonTest, ChangeIdleRestsAtOnceWithItsEffects) {
    StartOffers();
    hotBall->Come();
    hotBall->ChangeIdle();
    EXPECT_EQ(hotBall->state, State::Idle);
    EXPECT_TRUE(Flaming());
    // Compared exactly, not within a margin: a resting balloon must not drift at all.
    const Vector3 at = hotBall->transform()->position();
    RunFor(1.0f);
    EXPECT_EQ(hotBall->transform()->position(), at);
}

class BubbleQueueTest : public test::OfferFixture {
protected:
    // Hides the base version to fetch the queue's parts, which exist only after the base has built
    // the offers. `bottom` is the newest bubble's place and `up` is one spacing along the queue's
    // own up direction.
    void StartOffers() {
        test::OfferFixture::StartOffers();
        queue = offers.bubbleQueue;
        quick = queue->QuickServiceBubble;
        shoppers = queue->MoreShopperBubble;
        bottom = queue->appearPos->position();
        up = queue->appearPos->up() * queue->internaldis;
    }
    // Goes straight to the event's listeners, so neither the timers nor the tutorial check stand
    // in the way.
    void Announce(RewardType reward) { offers.rewardManager->BubbleAppearEvent.Invoke(reward); }
    void Grant(RewardType reward) { offers.rewardManager->BubbleDisappearEvent.Invoke(reward); }

    // At `target` but for the sideways sway.
    void ExpectSwayingAt(const engine::Transform* bubble, const Vector3& target) const {
        // The sway runs to one side only, from the target's x down to `amplitude` less. With an
        // amplitude of 5 and a target x of 100, anything from 95 to 100 passes, give or take 0.01.
        const Vector3 at = bubble->position();
        EXPECT_NEAR(at.y, target.y, 0.01f);
        EXPECT_LE(at.x, target.x + 0.01f);
        EXPECT_GE(at.x, target.x - queue->amplitude - 0.01f);
    }

    BubbleQueue* queue = nullptr;
    engine::Transform* quick = nullptr;
    engine::Transform* shoppers = nullptr;
    Vector3 bottom{0.0f};
    Vector3 up{0.0f};
};

TEST_F(BubbleQueueTest, TwoBubblesStandTwoSpacesApartAndAGrantedOneSlidesOut) {
    StartOffers();
    // With no amplitude the bubble would stand still and the sway check below could not hold.
    ASSERT_GT(queue->amplitude, 0.0f);
    Announce(RewardType::QuickService);
    // The bubble is put at its starting point by the announcement itself, before any frame has
    // run.
    EXPECT_EQ(quick->position(), queue->initPos->position());
    RunFor(1.5f);
    ExpectSwayingAt(quick, bottom);
    // It sways: its x moves from one frame to the next.
    const float x = quick->position().x;
    Step();
    EXPECT_NE(quick->position().x, x);

    // A repeated announcement must not queue the same bubble twice, and HotBall has no bubble to
    // add.
    Announce(RewardType::QuickService);
    EXPECT_EQ(queue->bubbles, std::vector<engine::Transform*>{quick});
    Announce(RewardType::HotBall);
    Announce(RewardType::MoreShopper);
    EXPECT_EQ(queue->bubbles, (std::vector<engine::Transform*>{quick, shoppers}));
    EXPECT_EQ(shoppers->position(), queue->initPos->position());
    RunFor(1.6f);
    // One newcomer lifts the older bubble by two spacings: with a spacing of 50 it stands 100
    // above the bottom place.
    ExpectSwayingAt(quick, bottom + up * 2.0f);
    ExpectSwayingAt(shoppers, bottom);

    Grant(RewardType::MoreShopper);
    Grant(RewardType::HotBall);
    EXPECT_EQ(queue->bubbles, std::vector<engine::Transform*>{quick});
    RunFor(1.6f);
    EXPECT_LT(glm::length(shoppers->position() - queue->disAppearPos->position()), 0.01f);
    // The bubble that left was below this one, so this one keeps its height and does not drop into
    // the gap.
    ExpectSwayingAt(quick, bottom + up * 2.0f);
    EXPECT_NE(hotBall->state, State::Come);
}

TEST_F(BubbleQueueTest, AThirdBubblePushesTheOldestOut) {
    StartOffers();
    // With a limit of 1 the second announcement is already one too many, so two bubbles are enough
    // to show the overflow. The front of the list is the oldest and leaves it at once, then slides
    // out over the next frames.
    queue->maxBubbleCount = 1;
    Announce(RewardType::QuickService);
    Announce(RewardType::MoreShopper);
    EXPECT_EQ(queue->bubbles, std::vector<engine::Transform*>{shoppers});
    RunFor(1.6f);
    EXPECT_LT(glm::length(quick->position() - queue->disAppearPos->position()), 0.01f);
    ExpectSwayingAt(shoppers, bottom);
}

TEST_F(BubbleQueueTest, TappingABubbleOpensItsOffer) {
    StartOffers();
    Announce(RewardType::QuickService);
    Announce(RewardType::MoreShopper);
    RunFor(1.6f);
    Tap("QuickServiceBubble");
    EXPECT_TRUE(Shown("quickServiceDialog"));
    Tap("Close");
    Tap("MoreShopperBubble");
    EXPECT_TRUE(Shown("moreShopperDialog"));
}

}  // namespace
}  // namespace harbour
