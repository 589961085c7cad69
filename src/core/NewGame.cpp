/*
 * Sets the existing save aside, then resets the game state and reloads the town, handing the
 * caller the backup's path.
 */
#include "core/NewGame.h"

#include <string>

#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace harbour {

std::filesystem::path StartNewGame(engine::Scene& scene, const std::filesystem::path& saveFile) {
    std::filesystem::path backup;
    std::error_code error;
    if (std::filesystem::exists(saveFile, error)) {
        backup =
            engine::DurableFile::UnusedPath(saveFile.string() + ".before-new-game-" +
                                            std::to_string(static_cast<long long>(DeTime::GetTimeStamp())));
        // Must come before LoadInitSave, which saves the fresh state; a throw here leaves the
        // function before the running game is touched.
        engine::DurableFile::Duplicate(saveFile, backup);
        engine::Log::Info("new game: the previous save is kept as {}", backup.string());
    }
    GameMgr::Instance().LoadInitSave();
    scene.LoadScene(GameMgr::kTownScene);
    return backup;
}

}  // namespace harbour
