#pragma once

#include <filesystem>

namespace harbour {

namespace engine {
class Scene;
}

// Starts the game over from the configuration's starting coins: the current save is copied to
// "<save>.before-new-game-<seconds since 1970>" first (never replaced by a later save), a fresh
// state is saved (GameMgr::LoadInitSave) and `scene` loads the town again. Returns the backup,
// or an empty path when there was no save to keep. Throws std::system_error naming the file
// when the backup cannot be written; nothing is changed then.
std::filesystem::path StartNewGame(engine::Scene& scene, const std::filesystem::path& saveFile);

}  // namespace harbour
