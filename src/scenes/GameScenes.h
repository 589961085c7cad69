#pragma once

#include <functional>

namespace harbour {

namespace engine {
class Runner;
}

// Registers the game's scenes with a frame driver: the boot scene (BootScene::kName), which reads
// the town's layout among the rest, and the town (GameMgr::kTownScene), built from that layout
// after `beforeTown` has run.
void RegisterGameScenes(engine::Runner& runner, std::function<void()> beforeTown = {});
// The same, but the town moves the stored tutorial level past the end of the script before it
// builds: the game starts past the tutorial.
void RegisterGameScenesPastTutorial(engine::Runner& runner);

}  // namespace harbour
