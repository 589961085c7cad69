#pragma once

namespace harbour {

namespace engine {
class Runner;
}

// Registers the game's scenes with a frame driver: the boot scene (BootScene::kName) and the
// town (GameMgr::kTownScene).
void RegisterGameScenes(engine::Runner& runner);

}  // namespace harbour
