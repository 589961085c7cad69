/*
 * Registers the builders of the boot and town scenes, which share one optional layout: the boot
 * scene's loader fills it and the town is built from it. The holder is a shared pointer because
 * both builders run after registration has returned.
 */
#include "scenes/GameScenes.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/GameMgr.h"
#include "engine/Runner.h"
#include "scenes/BootScene.h"
#include "scenes/TownLayout.h"
#include "scenes/TownScene.h"
#include "tutorial/NewPlayerTeachResume.h"

namespace harbour {

void RegisterGameScenes(engine::Runner& runner, std::function<void()> beforeTown) {
    // Read and checked by the boot scene, which opens the town only when it is usable.
    auto layout = std::make_shared<std::optional<TownLayout>>();
    runner.RegisterScene(BootScene::kName, [layout](engine::Scene& boot) {
        BootScene::Build(boot, [layout] { *layout = TownLayout::Load(); });
    });
    runner.RegisterScene(GameMgr::kTownScene,
                         [layout, beforeTown = std::move(beforeTown)](engine::Scene& town) {
                             // An empty function would throw if called. The hook runs before
                             // anything of the town is built.
                             if (beforeTown) beforeTown();
                             if (!*layout)
                                 *layout = TownLayout::Load();  // a town opened without the boot scene
                             TownScene::BuildFrom(town, **layout);
                         });
}

void RegisterGameScenesPastTutorial(engine::Runner& runner) {
    RegisterGameScenes(runner, [] {
        GameMgr& gameMgr = GameMgr::Instance();
        // Steps up one level at a time; a level already past the last chapter is left alone.
        while (gameMgr.newPlayerTeachLevel() <= NewPlayerTeachResume::kLastChapter)
            gameMgr.AddNewPlayerTeachLevel();
    });
}

}  // namespace harbour
