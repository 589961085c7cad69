#pragma once

#include <functional>

namespace harbour {

namespace engine {
class Scene;
}

// The loading screen the app opens in: a progress bar, a progress text and a status text under
// one canvas, and the LoadGameData behaviour that fills them and opens the town; a button a
// choice when the save must be chosen.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    // The list of choices shown when no copy of the save can be read ("Choice0", ... below it).
    static constexpr const char* kChoices = "SaveChoices";

    // `loadTownLayout` reads the town's layout, throwing what is wrong with it.
    static void Build(engine::Scene& scene, std::function<void()> loadTownLayout);
};

}  // namespace harbour
