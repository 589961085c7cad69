#pragma once

namespace harbour {

namespace engine {
class Runner;
}

// Registers the game's scenes with a frame driver: the boot scene (BootScene::kName) and the
// town (GameMgr::kTownScene).
void RegisterGameScenes(engine::Runner& runner);
// The same, but the town moves the stored tutorial level past the end of the script before it
// builds: the game starts past the tutorial.
void RegisterGameScenesPastTutorial(engine::Runner& runner);

}  // namespace harbour
