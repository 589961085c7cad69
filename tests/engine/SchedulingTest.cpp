/*
 * Checks delayed calls, repeating calls and coroutines against the engine clock, by stepping a
 * scene in frames of 0.1 s and logging what ran in which frame. Invoke and WaitForSeconds count
 * scaled time, so a time scale of zero holds them, while NextFrame counts frames and goes on.
 * Pending work belongs to a behaviour and ends when it is cancelled or its object is destroyed.
 * The clock is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace harbour::engine {
namespace {

class SchedulingTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    // Steps frames of 0.1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(0.1f);
    }

    Scene scene{"test"};
    // Relies on scene being declared above it, since members are initialised in order of
    // declaration.
    Behaviour* owner = scene.CreateGameObject("owner")->AddComponent<Behaviour>();
    std::vector<std::string> log;
};

TEST_F(SchedulingTest, TimeScaleStopsScaledTimeOnly) {
    Frames(2);
    Time::SetTimeScale(0);
    Frames(3);
    // Two frames ran at scale 1 and three at scale 0: scaled time stays at 0.2 s while real time
    // reaches 0.5 s and the frame count 5.
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.5f);
    EXPECT_EQ(Time::frameCount(), 5);

    Time::SetTimeScale(-1);  // refused
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(2);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
}

TEST_F(SchedulingTest, InvokeRunsOnceWhenDueAndCancelByName) {
    // A delay of 0.25 s falls between frames, so the call runs in the first frame at or past it:
    // not at 0.2 s, but in frame 3 at 0.3 s. Calls due in the same frame run in the order they
    // were asked for.
    owner->Invoke("Leave", 0.25f, [&] { log.push_back("Leave@" + std::to_string(Time::frameCount())); });
    owner->Invoke("Other", 0.25f, [&] { log.push_back("Other"); });
    EXPECT_TRUE(owner->IsInvoking("Leave"));
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Leave@3", "Other"}));
    EXPECT_FALSE(owner->IsInvoking());

    // Two pending under one name: one cancel drops both; other names stay.
    log.clear();
    owner->Invoke("Leave", 0.1f, [&] { log.push_back("Leave"); });
    owner->Invoke("Leave", 0.2f, [&] { log.push_back("Leave"); });
    owner->Invoke("Keep", 0.1f, [&] { log.push_back("Keep"); });
    owner->CancelInvoke("Leave");
    EXPECT_FALSE(owner->IsInvoking("Leave"));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Keep"}));
}

TEST_F(SchedulingTest, InvokeFollowsScaledTimeAndCanRescheduleItself) {
    // The lambda captures tick by reference in order to hand itself to Invoke again, so tick has
    // to outlive the frames below. It stops rescheduling once the log holds three entries.
    std::function<void()> tick = [&] {
        log.push_back("tick");
        if (log.size() < 3) owner->Invoke("Tick", 0.1f, tick);
    };
    owner->Invoke("Tick", 0.1f, tick);
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    Frames(5);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(owner->IsInvoking());
}

TEST_F(SchedulingTest, InvokeRepeatingUntilCancelledAndDroppedWithItsObject) {
    int count = 0;
    owner->InvokeRepeating("Spawn", 0.1f, 0.2f, [&] { ++count; });
    Frames(5);  // due at 0.1, 0.3, 0.5
    EXPECT_EQ(count, 3);
    scene.Destroy(owner->gameObject());
    Frames(5);
    EXPECT_EQ(count, 3);
}

// The coroutine keeps the reference, not a copy of the vector, so the vector must live until the
// last resume. Each entry carries the frame number in which that part ran.
Routine TwoSteps(std::vector<std::string>& log) {
    log.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("next@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.3f};
    log.push_back("waited@" + std::to_string(Time::frameCount()));
}

TEST_F(SchedulingTest, RoutineRunsAtOnceThenAcrossFrames) {
    Frames(1);
    EXPECT_NE(owner->StartCoroutine(TwoSteps(log)), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"}));
    Frames(1);
    EXPECT_EQ(log.back(), "next@2");
    // The wait starts in frame 2 and 0.3 s takes three frames, hence "waited@5".
    Frames(3);
    EXPECT_EQ(log.back(), "waited@5");
}

TEST_F(SchedulingTest, FrameWaitsAdvanceWhileScaledWaitsStandStill) {
    Time::SetTimeScale(0);
    owner->StartCoroutine(TwoSteps(log));
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1"}));
    Time::SetTimeScale(1);
    // The ten frozen frames add nothing to the wait, so all of its 0.3 s is still to come: frames
    // 11, 12 and 13.
    Frames(3);
    EXPECT_EQ(log.back(), "waited@13");
}

TEST_F(SchedulingTest, RoutinesStopWhenStoppedHiddenOrDestroyed) {
    const RoutineId id = owner->StartCoroutine(TwoSteps(log));
    owner->StopCoroutine(id);
    Frames(5);
    // Just the "begin" entry, logged inside StartCoroutine itself before the routine could be
    // stopped.
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    owner->StartCoroutine(TwoSteps(log));
    owner->gameObject()->SetActive(false);
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
    // An inactive object refuses new routines.
    EXPECT_EQ(owner->StartCoroutine(TwoSteps(log)), 0u);

    log.clear();
    owner->gameObject()->SetActive(true);
    owner->StartCoroutine(TwoSteps(log));
    scene.Destroy(owner->gameObject());
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
}

Routine StopsItself(Behaviour& self, std::vector<std::string>& log) {
    co_await NextFrame{};
    // Stopping does not cut off the code that is running: the routine goes on to its next co_await
    // and is not resumed from there. Its frame must therefore not be freed during this call.
    self.StopAllCoroutines();
    log.push_back("after stop");
    co_await NextFrame{};
    log.push_back("never");
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(SchedulingTest, RoutineStoppingItselfOrThrowingEndsCleanly) {
    LogCapture capture;
    owner->StartCoroutine(StopsItself(*owner, log));
    // A separate object keeps this routine out of reach of the owner's StopAllCoroutines and gives
    // the log line a name to show.
    scene.CreateGameObject("thrower")->AddComponent<Behaviour>()->StartCoroutine(Throws());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"error exception in routine of \"thrower\": routine failed"}));
}

}  // namespace
}  // namespace harbour::engine
