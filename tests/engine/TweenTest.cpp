/*
 * Steps a scene by fixed frame times and checks where its tweens have put their targets. A test
 * adds tweens through the scene, lets some frames pass and reads back position, scale or rotation,
 * along with completions and the number of tweens still active. Time and reduced motion are
 * settings outside the scene, so they have to be back at their defaults before the next test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Motion.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Reset on both sides of a test, so that a time scale of 0 set by one cannot freeze the next.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    // Ten frames of the default length make about one second. Tenths are not exact in binary, so
    // most checks after such steps allow a small error.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) scene.Step(dt);
    }
    float x() const { return target->localPosition().x; }

    Scene scene{"test"};
    // Declared after the scene because its initialiser uses it; members are initialised in the
    // order of declaration.
    Transform* target = scene.CreateGameObject("target")->transform();
};

// Five frames are half of the one-second run, so x is 5. The next ten go well past the end and
// must neither overshoot nor complete again.
TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
    int completions = 0;
    scene.tweens().Move(*target, {10, 0, 0}, 1).OnComplete([&] { ++completions; });
    Frames(5);
    EXPECT_NEAR(x(), 5, 1e-4);
    Frames(10);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, EasesShapeProgressAndEndExactly) {
    for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                      Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}) {
        // The start has to be exactly 0, while the end may be off by rounding.
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
    }
    // In curves lag behind linear progress at the halfway point, Out curves run ahead of it, and
    // InOut curves meet it.
    EXPECT_LT(Evaluate(Ease::InSine, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutSine, 0.5f), 0.5f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);

    // Twenty frames are 2 of 4 seconds. InSine at one half is 1 - cos(pi/4), about 0.293, so x is
    // about 2.34.
    scene.tweens().LocalMoveX(*target, 8, 4).SetEase(Ease::InSine);
    Frames(20);
    EXPECT_NEAR(x(), 8 * (1 - std::cos(glm::half_pi<float>() / 2)), 1e-3);
}

TEST_F(TweenTest, FromJumpsAtOnceAndTimeScaleZeroFreezesAllButUnscaledTweens) {
    target->SetLocalPosition({3, 1, 2});
    // From takes effect when it is called, before a frame has passed, and changes x alone.
    scene.tweens().LocalMoveX(*target, 10, 1).From(-10);
    EXPECT_EQ(target->localPosition(), Vector3(-10, 1, 2));
    Transform* pop = scene.CreateGameObject("pop")->transform();
    pop->SetLocalScale(Vector3(1.2f));
    scene.tweens().ScaleTo(*pop, Vector3(1.0f), 0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    // The scaled move gets no time from these frames, while the unscaled one gets a full second
    // for its half-second run.
    Frames(10);
    EXPECT_EQ(x(), -10);
    EXPECT_EQ(pop->localScale(), Vector3(1.0f));
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(target->localPosition().y, 1);  // other axes untouched
}

TEST_F(TweenTest, YoyoLoopsSwayBackAndForthWithoutEnd) {
    int completions = 0;
    // A loop count of -1 means without end, so the completion must not be called.
    scene.tweens().LocalMoveX(*target, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        // A quarter second is exact in binary and is half of one run, which is why the positions
        // can be compared without a tolerance.
        Frames(1, 0.25f);
        seen.push_back(x());
    }
    // Out to 1 in 0.5 s, back to 0 in the next 0.5 s, and again.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, FiniteLoopsEndWhereTheLastRunEnds) {
    int completions = 0;
    scene.tweens().LocalMoveX(*target, 1, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Two yoyo loops end back at the start, so x is 0 and not 1, even though no frame fell inside
    // either loop.
    Frames(1, 5);  // one long frame runs past both loops
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(completions, 1);

    scene.tweens().LocalMoveX(*target, 1, 1).SetLoops(3, LoopType::Restart);
    // 2.5 seconds are two full runs and half of the third, which began again from 0.
    Frames(25);
    EXPECT_NEAR(x(), 0.5f, 1e-4);
    Frames(10);
    EXPECT_FLOAT_EQ(x(), 1);
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompleting) {
    int completions = 0;
    scene.tweens().LocalMoveX(*target, 10, 1).OnComplete([&] { ++completions; });
    scene.tweens().ScaleTo(*target, {2, 2, 2}, 1);
    Frames(5);
    // The result is the number of tweens stopped, here the move and the scaling.
    EXPECT_EQ(scene.tweens().Kill(*target), 2);
    Frames(10);
    EXPECT_NEAR(x(), 5, 1e-4);
    EXPECT_EQ(completions, 0);

    scene.tweens().LocalMoveX(*target, 10, 1).OnComplete([&] { ++completions; });
    // With true, the tween jumps to its end and its completion is called before it goes.
    scene.tweens().Kill(*target, true);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletionCanRestartTweensOnTheSameTarget) {
    // A finished move starting a sway on the same target, which a later kill must stop.
    scene.tweens().LocalMoveX(*target, 1, 0.5f).OnComplete([&] {
        // This runs inside the scene's step, as the finished move completes, so the set of tweens
        // changes while it is being worked through.
        scene.tweens().Kill(*target);
        scene.tweens().LocalMoveX(*target, 2, 0.5f).SetLoops(-1, LoopType::Yoyo);
    });
    // The move ends after about 0.5 of these 0.8 seconds, so only the sway should still be active.
    Frames(8);
    EXPECT_TRUE(scene.tweens().IsTweening(*target));
    EXPECT_EQ(scene.tweens().activeCount(), 1u);
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
    target->SetEulerAngles({0, 170, 0});
    // From 170 to -170, which is the same heading as 190, the short way is 20 degrees upwards.
    scene.tweens().Rotate(*target, {0, -170, 0}, 1);
    Frames(5);
    // Halfway through 20 degrees across 180, not 340 degrees the long way round.
    EXPECT_NEAR(target->eulerAngles().y, 180, 1e-2);
    Frames(5);
    EXPECT_NEAR(target->eulerAngles().y, 190, 1e-2);
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    int completions = 0;
    GameObject* doomed = scene.CreateGameObject("doomed");
    scene.tweens().Move(*doomed->transform(), {1, 1, 1}, 0.2f).OnComplete([&] { ++completions; });
    // Destroyed before the first frame, so the tween must drop out without touching the transform
    // or completing.
    scene.Destroy(doomed);
    Frames(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsBeforeTheRun) {
    scene.tweens().LocalMoveX(*target, 1, 1).SetDelay(0.5f);
    // These frames use up the delay, and the next five cover half of the one-second run.
    Frames(5);
    EXPECT_NEAR(x(), 0, 1e-4);
    Frames(5);
    EXPECT_NEAR(x(), 0.5f, 1e-4);
}

// With reduced motion an endless bob rests where it began, while a move the game needs still
// arrives.
TEST_F(TweenTest, ReducedMotionHoldsEndlessLoopsButNotMoves) {
    // The fixture resets only Time, so the test turns this off again itself.
    Motion::SetReduced(true);
    scene.tweens().LocalMoveX(*target, 3, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Transform* boat = scene.CreateGameObject("boat")->transform();
    scene.tweens().Move(*boat, {10, 0, 0}, 1);
    Frames(7);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(boat->localPosition().x, 7);
    Motion::SetReduced(false);
    // The held loop was kept, not dropped, and moves once reduced motion is off.
    Frames(2);
    EXPECT_GT(x(), 0);
}

}  // namespace
}  // namespace harbour::engine
