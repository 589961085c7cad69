#include "core/NewGame.h"

#include <string>
#include <system_error>

#include "core/DeTime.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace harbour {

std::filesystem::path StartNewGame(engine::Scene& scene, const std::filesystem::path& saveFile) {
    std::filesystem::path backup;
    std::error_code error;
    if (std::filesystem::exists(saveFile, error)) {
        const std::filesystem::path stem = saveFile.string() + ".before-new-game-" +
                                           std::to_string(static_cast<long long>(DeTime::GetTimeStamp()));
        backup = stem;
        for (int n = 2; std::filesystem::exists(backup, error) && n < 1000; ++n)
            backup = stem.string() + "-" + std::to_string(n);
        std::filesystem::copy_file(saveFile, backup, error);
        if (error) throw std::system_error(error, "cannot keep the save as \"" + backup.string() + "\"");
        engine::Log::Info("new game: the previous save is kept as {}", backup.string());
    }
    GameMgr::Instance().LoadInitSave();
    scene.LoadScene(GameMgr::kTownScene);
    return backup;
}

}  // namespace harbour
