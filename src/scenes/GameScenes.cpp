#include "scenes/GameScenes.h"

#include "core/GameMgr.h"
#include "engine/Runner.h"
#include "scenes/BootScene.h"
#include "scenes/TownScene.h"

namespace harbour {

void RegisterGameScenes(engine::Runner& runner) {
    runner.RegisterScene(BootScene::kName, BootScene::Build);
    runner.RegisterScene(GameMgr::kTownScene, TownScene::Build);
}

}  // namespace harbour
