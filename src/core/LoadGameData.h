#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/GameStatus.h"
#include "core/RuntimeCheck.h"
#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class Slider;
class Text;
}  // namespace engine

class ArchiveMgr;

// The boot scene's behaviour: checks the runtime, creates the save manager, loads the
// configuration, the town's layout and the save (or builds a fresh state), fills the bar and opens
// the town once the bar reaches 0.98. Without a configuration or a usable layout the bar stops
// short and the town is never opened; the status text says why.
class LoadGameData : public engine::Behaviour {
public:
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

    int32_t _progress = 0;
    int32_t _total = 2;
    // Joined when the boot scene ends.
    RuntimeCheck _runtimeCheck;
};

}  // namespace harbour
