#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameStatus.h"
#include "core/RuntimeCheck.h"
#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The boot scene's behaviour: checks the runtime, creates the save manager, loads the
// configuration, the town's layout and the save (or builds a fresh state), fills the bar and opens
// the town once the bar reaches 0.98. Without a configuration or a usable layout the bar stops
// short and the town is never opened; the status text says why. When no copy of the save can be
// read, nothing is started: the player chooses a backup that can be played or a new game that
// keeps every file.
class LoadGameData : public engine::Behaviour {
public:
    // A way on when no copy of the save can be read.
    struct SaveChoice {
        int backup = 0;     // the ArchiveMgr::ListBackups number; 0 for a new game
        std::string label;  // in the language in use
    };

    // Resource path of the configuration text.
    std::string ConfigDataFileName = "Config/GameConfig";
    // The count of finished loads ("成功" at the end); may be absent, as on the game's boot
    // screen, where the bar shows the progress.
    engine::Text* pregress = nullptr;
    engine::Text* bug = nullptr;
    engine::Slider* progressSlide = nullptr;
    // Reads the town's layout for the town to build from (the boot scene wires it; without it only
    // the configuration and the save are loaded). Throws std::exception naming the problem.
    std::function<void()> LoadTownLayout;
    // Resource path of the layout, for the messages.
    std::string TownLayoutFileName;

    // The bar value at which the town opens.
    static constexpr float kOpenAt = 0.98f;

    // Raised when every copy of the save is unreadable, with the choices: the backups that can
    // be played, newest first, then a new game. The scene shows them and calls Choose().
    std::function<void(const std::vector<SaveChoice>&)> OfferChoices;
    // The choices on offer; empty once one is taken (or when none is needed).
    const std::vector<SaveChoice>& choices() const { return _choices; }
    // Plays choice `index`: its backup becomes the save, or a new game starts beside the files.
    void Choose(size_t index);

    void Start() override;
    void Update() override;

    void LoadGameConfig();
    void LoadLayout();
    void LoadArchive(GameStatus gameStatus);
    void LoadFail();

private:
    void LoadSave(ArchiveMgr& archiveMgr);
    void ShowProgress();
    void AddStatusLine(const std::string& line);

    void Offer(const ArchiveMgr::LoadResult& result);

    ArchiveMgr* _archive = nullptr;  // owned by the game manager
    std::vector<SaveChoice> _choices;
    int32_t _progress = 0;
    int32_t _total = 2;
    // The configuration is in; "Game loaded" waits for the bar to fill.
    bool configLoaded_ = false;
    // Joined when the boot scene ends.
    RuntimeCheck _runtimeCheck;
};

}  // namespace harbour
