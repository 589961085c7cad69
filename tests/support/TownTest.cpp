/*
 * Runs a town for a test by replacing the global clock, data folder, input, random seed and game
 * manager, then stepping a headless runner by hand. StartTown has to come before Step, RunUntil
 * and the queries, because it creates the runner and finds the audio source.
 */
#include "support/TownTest.h"

#include <algorithm>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "engine/AudioSource.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "view/AudioManage.h"
#include "world/BoatController.h"
#include "world/BoatPool.h"
#include "world/GameController.h"
#include "world/ShopperController.h"
#include "world/ShopperPool.h"

namespace harbour::test {

// The clock source reads `now` at each call, so a test moves wall time by assigning it; stepping
// frames does not.
TownTest::TownTest(uint32_t seed) {
    engine::Clock::SetSource([this] { return now; });
    engine::DataFolder::SetOverride(folder.path());
    engine::Input::Reset();
    engine::Random::Seed(seed);
    GameMgr::Unload();
}

// The town closes first, while the services it ran on are still in place. The clock must be reset
// because its source captures this fixture.
TownTest::~TownTest() {
    runner.reset();
    GameMgr::Unload();
    engine::Input::Reset();
    engine::DataFolder::ClearOverride();
    engine::Clock::Reset();
}

void TownTest::StartTown() {
    runner.reset();
    signals.clear();
    GameMgr& gameMgr = GameMgr::Instance();
    gameMgr.SetArchiveMgr(std::make_unique<ArchiveMgr>(folder.path().string()));
    gameMgr.SetGameConfig(config);
    gameMgr.SetGameStatus(status);
    runner = std::make_unique<engine::Runner>(0.1f);
    runner->RegisterScene(GameMgr::kTownScene, [this](engine::Scene& built) { BuildTown(built); });
    runner->LoadScene(GameMgr::kTownScene);
    runner->Step();
    scene = runner->scene();
    audioSource = controller->audioManage->audioSource;
    controller->newPlayerTeachUpdate.Add([this](std::string_view signal) { signals.emplace_back(signal); });
}

void TownTest::Step() {
    engine::Input::BeginFrame();
    runner->Step();
}

bool TownTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once after the last, so one that already holds
    // costs no frame.
    for (float spent = 0.0f; spent < seconds; spent += runner->fixedDeltaTime()) {
        if (done()) return true;
        Step();
    }
    return done();
}

GameStatus& TownTest::state() const {
    return GameMgr::Instance().gameStatus();
}

std::vector<std::string> TownTest::OneShots() const {
    std::vector<std::string> clips;
    for (const engine::AudioSource::Start& start : audioSource->startedThisFrame()) {
        if (start.oneShot) clips.push_back(start.clip);
    }
    return clips;
}

// Both conditions count: an inactive shopper missing from the idle list is not pooled, nor is a
// listed one still active.
bool TownTest::Pooled(const ShopperController* shopper) const {
    const std::vector<ShopperController*>& idle = controller->shopperPool->shoppers;
    return !shopper->gameObject()->activeSelf() && std::find(idle.begin(), idle.end(), shopper) != idle.end();
}

bool TownTest::Pooled(const BoatController* boat) const {
    const std::vector<BoatController*>& idle = controller->boatPool->boats;
    return !boat->gameObject()->activeSelf() && std::find(idle.begin(), idle.end(), boat) != idle.end();
}

}  // namespace harbour::test
