/*
 * Checks how RewardEffectController shows a coin or diamond burst with an amount label, through
 * PlayRewardEffct, which places the effect in world space, and PlayUIRewardEffct, which places it
 * relative to its parent. Each test builds an effect with MakeEffect, which runs one step so that
 * Start has happened, then alternates play calls with Run and reads the bursts back through Shown
 * and Played. Reward kind 0 is the coin burst and 1 the diamond burst. The game clock is static
 * state outside the scene, so the fixture resets it before creating anything.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"
#include "view/ParticlePlayFinish.h"
#include "view/RewardEffectController.h"

namespace harbour {
namespace {

using engine::Vector3;

// Reward effects under a main camera, stepped in sixteenths of a second. Every burst emits
// for half a second and its particles live half a second more: it stops after one second.
class RewardEffectTest : public ::testing::Test {
protected:
    // A sixteenth is exact in binary floating point, so repeated steps add up without rounding and
    // a burst time such as 0.375 (six steps) can be compared with its expected value.
    static constexpr float kStep = 1.0f / 16.0f;

    // Camera::main needs the tag to find this camera. The tilt gives it a forward direction other
    // than the default (0, 0, 1), so an effect that turned to the camera can be told from one that
    // did not.
    RewardEffectTest() {
        engine::Time::Reset();
        engine::GameObject* camera = scene.CreateGameObject("Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetEulerAngles({45.0f, 30.0f, 0.0f});
        camera->AddComponent<engine::Camera>();
    }

    enum class Label { None, Overlay, World };

    // An effect under a parent at (0, 5, 0); with `separateBursts` its bursts are objects of
    // their own rather than its children.
    RewardEffectController* MakeEffect(Label label, bool separateBursts = false) {
        RewardEffectController* effect = nullptr;
        scene.Build([&](engine::Scene& s) {
            engine::GameObject* parent = s.CreateGameObject("Parent");
            parent->transform()->SetPosition({0.0f, 5.0f, 0.0f});
            engine::GameObject* object = s.CreateGameObject("Effect", parent->transform());
            effect = object->AddComponent<RewardEffectController>();
            // With a null parent the bursts stand at the top of the scene, so destroying the
            // effect does not take them along.
            engine::Transform* burstParent = separateBursts ? nullptr : object->transform();
            effect->coinEffect = MakeBurst(s, "Coins", burstParent);
            effect->diamondEffect = MakeBurst(s, "Diamonds", burstParent);
            // Returns from the lambda only: both label fields stay unassigned and the step that
            // runs Start still follows.
            if (label == Label::None) return;
            auto* text = s.CreateGameObject("Count", object->transform())->AddComponent<engine::Text>();
            (label == Label::Overlay ? effect->countText : effect->countmeshText) = text;
        });
        Run(kStep);  // Start
        return effect;
    }

    static ParticlePlayFinish* MakeBurst(engine::Scene& s, const char* name, engine::Transform* parent) {
        engine::GameObject* object = s.CreateGameObject(name, parent);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->duration = 0.5f;
        system->startLifetime = 0.5f;
        // Loop and playOnAwake begin as the opposite of what Start has to set, so a Start that
        // left them alone would be noticed.
        system->loop = true;
        system->playOnAwake = false;
        return object->AddComponent<ParticlePlayFinish>();
    }

    // Steps until the summed time reaches `seconds`, so a length that is no multiple of kStep is
    // rounded up: 0.1 gives two steps, 0.9375 exactly fifteen.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) scene.Step(kStep);
    }

    // Reads the object's own active flag, whatever the state of its parents.
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeSelf(); }
    static const engine::ParticleSystem& System(const ParticlePlayFinish* burst) {
        return *burst->gameObject()->GetComponent<engine::ParticleSystem>();
    }
    // Seconds into its run; -1 when not playing.
    static float Played(const ParticlePlayFinish* burst) {
        const engine::ParticleSystem& system = System(burst);
        // Zero is the time of a burst that has just started, so a stopped one needs a value that
        // no run can have.
        return system.isPlaying() ? system.time() : -1.0f;
    }

    engine::Scene scene{"test"};
};

TEST_F(RewardEffectTest, StartHidesBurstsAndLabelsAndSetsBurstsToPlayOnceWhenShown) {
    RewardEffectController* world = MakeEffect(Label::World);
    RewardEffectController* overlay = MakeEffect(Label::Overlay);
    for (const RewardEffectController* effect : {world, overlay}) {
        EXPECT_FALSE(Shown(effect->coinEffect));
        EXPECT_FALSE(Shown(effect->diamondEffect));
        EXPECT_FALSE(System(effect->coinEffect).loop);
        EXPECT_TRUE(System(effect->coinEffect).playOnAwake);
    }
    EXPECT_FALSE(Shown(world->countmeshText));
    EXPECT_FALSE(Shown(overlay->countText));
    // Only the effect with a world label turns to the camera.
    const engine::Camera* camera = engine::Camera::main(scene);
    // Both vectors have length one, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(glm::dot(world->transform()->forward(), camera->transform()->forward()), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(overlay->transform()->forward(), Vector3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-5f);
}

// The second call comes 0.5 s after the first. It starts the burst again from zero, but the hiding
// that the first call scheduled stays in force.
TEST_F(RewardEffectTest, WorldCoinRewardRestartsTheBurstAndEachCallHidesTheLabelAfterItsOwnDelay) {
    RewardEffectController* effect = MakeEffect(Label::World);
    const std::string amount = NumberUnit::NumUnitString(BigDecimal(1234.5), 0);
    effect->PlayRewardEffct(0, {1.0f, 2.0f, 3.0f}, amount);
    EXPECT_EQ(effect->countmeshText->text, "+1K");
    EXPECT_TRUE(Shown(effect->countmeshText));
    EXPECT_EQ(effect->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(Played(effect->coinEffect), 0.0f);
    EXPECT_FALSE(Shown(effect->diamondEffect));

    Run(0.5f);
    effect->PlayRewardEffct(0, {4.0f, 0.0f, 0.0f}, "2K");
    EXPECT_FLOAT_EQ(Played(effect->coinEffect), 0.0f);
    EXPECT_EQ(effect->countmeshText->text, "+2K");
    // Now 0.75 s after the first call and 0.25 s after the second: the label is still up.
    Run(0.25f);
    EXPECT_TRUE(Shown(effect->countmeshText));
    Run(0.125f);  // 0.875 s after the first call
    // The second call is only 0.375 s old, as the burst's time shows, so it is the first call's
    // delay that hid the label.
    EXPECT_FALSE(Shown(effect->countmeshText));
    EXPECT_FLOAT_EQ(Played(effect->coinEffect), 0.375f);
}

// A diamond reward hides a running coin burst, but a repeated diamond reward changes only the
// label: its burst stays at 0.25 s instead of going back to zero.
TEST_F(RewardEffectTest, WorldDiamondRewardStopsACoinBurstButLetsItsOwnBurstRunOn) {
    RewardEffectController* effect = MakeEffect(Label::World);
    effect->PlayRewardEffct(0, {}, "10");
    Run(0.25f);
    effect->PlayRewardEffct(1, {}, "5");
    EXPECT_FALSE(Shown(effect->coinEffect));
    EXPECT_FLOAT_EQ(Played(effect->diamondEffect), 0.0f);
    Run(0.25f);
    effect->PlayRewardEffct(1, {}, "7");
    EXPECT_FLOAT_EQ(Played(effect->diamondEffect), 0.25f);
    EXPECT_EQ(effect->countmeshText->text, "+7");
}

// The parent stands at height 5, so local height 10 must come out as world height 15; a mix-up of
// the two spaces would show here. Coins and diamonds may also play side by side, unlike in the
// world variant.
TEST_F(RewardEffectTest, OverlayRewardPlacesTheEffectLocallyAndNeverRestartsABurst) {
    RewardEffectController* effect = MakeEffect(Label::Overlay);
    effect->PlayUIRewardEffct(0, {0.0f, 10.0f, 0.0f}, "3");
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(effect->transform()->position(), Vector3(0.0f, 15.0f, 0.0f));
    EXPECT_EQ(effect->countText->text, "+3");
    Run(0.25f);
    effect->PlayUIRewardEffct(0, {0.0f, 10.0f, 0.0f}, "4");
    effect->PlayUIRewardEffct(1, {0.0f, 10.0f, 0.0f}, "1");
    EXPECT_FLOAT_EQ(Played(effect->coinEffect), 0.25f);
    EXPECT_FLOAT_EQ(Played(effect->diamondEffect), 0.0f);
    EXPECT_EQ(effect->countText->text, "+1");
    Run(0.625f);  // 0.875 s after the first call
    EXPECT_FALSE(Shown(effect->countText));
}

TEST_F(RewardEffectTest, FinishedBurstIsHiddenAndPlaysAfreshNextTime) {
    RewardEffectController* effect = MakeEffect(Label::None);
    int stops = 0;
    effect->coinEffect->ParticleStopedEvent.Add([&](ParticlePlayFinish* burst) {
        EXPECT_EQ(burst, effect->coinEffect);
        ++stops;
    });
    // Without labels the bursts still play.
    effect->PlayRewardEffct(0, {}, "1");
    // Fifteen of the sixteen steps in a burst's one second: the last particles are still alive,
    // and the next step ends them.
    Run(0.9375f);
    EXPECT_TRUE(Shown(effect->coinEffect));
    Run(kStep);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(Shown(effect->coinEffect));

    // The replay goes through the other play call, and the second stop event shows that a burst
    // reports the end of each run.
    effect->PlayUIRewardEffct(0, {}, "1");
    EXPECT_FLOAT_EQ(Played(effect->coinEffect), 0.0f);
    Run(1.0f);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(Shown(effect->coinEffect));
}

// Hiding a finished burst is the controller's work, done when the burst reports its stop. Once the
// controller is destroyed the burst still runs out, but it stays shown, and its stop must not
// reach the dead controller.
TEST_F(RewardEffectTest, DestroyedEffectNoLongerHidesBurstsThatOutliveIt) {
    RewardEffectController* effect = MakeEffect(Label::World, true);
    // Taken before Destroy, since the effect must not be read afterwards.
    ParticlePlayFinish* coins = effect->coinEffect;
    effect->PlayRewardEffct(0, {}, "1");
    scene.Destroy(effect->gameObject());
    Run(1.0f);
    EXPECT_FALSE(System(coins).isPlaying());
    EXPECT_TRUE(Shown(coins));
}

}  // namespace
}  // namespace harbour
