/*
 * Checks how a particle system's look is chosen and which particles it draws at a given moment.
 * The fixture's system spreads ten births over one second, and tests step the scene to a time,
 * then collect what is alive. The engine's clock is shared between tests, so it is reset before
 * and after each one.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Visual.h"
#include "render/ParticleLook.h"

namespace harbour::render {
namespace {

using Kind = ParticleLook::Kind;

TEST(ParticleLookTest, TheNameChoosesTheLook) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // "Smoke" matches none of the other looks and falls back to Plain, which is why the fixture
    // below uses that name.
    for (const Case& c : {Case{"CoinEffect", Kind::Coin}, Case{"diamondBurst", Kind::Diamond},
                          Case{"BoatWake", Kind::Wake}, Case{"MooringSplash", Kind::Mooring},
                          Case{"QuickServiceEffect", Kind::Quick}, Case{"Smoke", Kind::Plain}}) {
        EXPECT_EQ(ParticleLook::ForName(c.name).kind, c.kind) << c.name;
    }
}

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        object_ = scene_.CreateGameObject("Smoke");
        system_ = object_->AddComponent<engine::ParticleSystem>();
        system_->duration = 1.0f;
        system_->startLifetime = 0.5f;
        system_->burstCount = 10;
    }
    void TearDown() override { engine::Time::Reset(); }

    std::vector<Particle> Live() {
        std::vector<Particle> out;
        CollectParticles(*system_, ParticleLook::Of(*system_), out);
        return out;
    }

    engine::Scene scene_;
    engine::GameObject* object_ = nullptr;
    engine::ParticleSystem* system_ = nullptr;
};

TEST_F(ParticlesTest, LiveParticlesAreThoseBornLessThanALifetimeAgo) {
    scene_.Step(0.75f);  // at 0.75 s, particles born at 0.3 to 0.7 s live
    ASSERT_TRUE(system_->isPlaying());
    const auto live = Live();
    // Births come 0.1 s apart and live 0.5 s, so at 0.75 s those from 0.3, 0.4, 0.5, 0.6 and 0.7
    // remain.
    EXPECT_EQ(live.size(), 5u);
    EXPECT_EQ(Live().front().offset, live.front().offset);  // the same time draws the same picture
    object_->SetActive(false);
    EXPECT_TRUE(Live().empty());
}

TEST_F(ParticlesTest, AVisualOfTheParticleKindOverridesTheName) {
    // By its name alone this object would get the Plain look.
    object_->AddComponent<engine::Visual>()->mesh = "particle/coin";
    scene_.Step(0.25f);
    const auto live = Live();
    ASSERT_FALSE(live.empty());
    EXPECT_FLOAT_EQ(live.front().color.g, 0.82f);  // gold
    EXPECT_LT(live.front().color.a, 1.0f);         // fading with age
}

}  // namespace
}  // namespace harbour::render
