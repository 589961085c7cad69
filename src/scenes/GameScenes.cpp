/*
 * Ties scene names to the functions that build them, with a second variant that skips the
 * tutorial.
 */
#include "scenes/GameScenes.h"

#include "core/GameMgr.h"
#include "engine/Runner.h"
#include "scenes/BootScene.h"
#include "scenes/TownScene.h"
#include "tutorial/NewPlayerTeachResume.h"

namespace harbour {

void RegisterGameScenes(engine::Runner& runner) {
    runner.RegisterScene(BootScene::kName, BootScene::Build);
    runner.RegisterScene(GameMgr::kTownScene, TownScene::Build);
}

void RegisterGameScenesPastTutorial(engine::Runner& runner) {
    RegisterGameScenes(runner);
    // Registers the town's name a second time, so this builder has to take the place of the first.
    runner.RegisterScene(GameMgr::kTownScene, [](engine::Scene& town) {
        GameMgr& gameMgr = GameMgr::Instance();
        // Runs when the town is built; a level already past the last chapter is left alone.
        while (gameMgr.newPlayerTeachLevel() <= NewPlayerTeachResume::kLastChapter)
            gameMgr.AddNewPlayerTeachLevel();
        TownScene::Build(town);
    });
}

}  // namespace harbour
