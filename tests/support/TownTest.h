#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "core/GameStatus.h"
#include "core/TestSupport.h"
#include "engine/Runner.h"

namespace harbour {

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine
class BoatController;
class GameController;
class ShopperController;

namespace test {

// A town scene, built by the fixture's BuildTown, run in the headless runner with frames of
// 0.1 s, a fake wall clock standing at `now`, a temporary data folder, fresh input, a seeded
// random generator and a game manager reset before and after. Change `config` and `status`
// before StartTown().
class TownTest : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1'700'000'000.0;

    explicit TownTest(uint32_t seed);
    ~TownTest() override;

    // Closes a town still running, hands the configuration and the state to the game manager,
    // loads the town and runs its first frame; then records the controller's tutorial signals.
    void StartTown();
    // One frame.
    void Step();
    // Frames until `done` holds, at most `seconds` of game time; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f);

    GameStatus& state() const;
    // The one-shot clips of the current frame.
    std::vector<std::string> OneShots() const;
    // Whether it is back in the controller's pool.
    bool Pooled(const ShopperController* shopper) const;
    bool Pooled(const BoatController* boat) const;

    GameConfig config;
    GameStatus status;
    double now = kStartTime;

    std::unique_ptr<engine::Runner> runner;
    engine::Scene* scene = nullptr;
    // Set by BuildTown.
    GameController* controller = nullptr;
    // The sound player's.
    engine::AudioSource* audioSource = nullptr;
    std::vector<std::string> signals;

    TempFolder folder;

private:
    virtual void BuildTown(engine::Scene& built) = 0;
};

}  // namespace test
}  // namespace harbour
