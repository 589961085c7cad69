#pragma once

namespace harbour {

namespace engine {
class Scene;
}

// The loading screen the app opens in: a progress bar, a progress text and a status text under
// one canvas, and the LoadGameData behaviour that fills them and opens the town.
class BootScene {
public:
    static constexpr const char* kName = "Boot";

    static void Build(engine::Scene& scene);
};

}  // namespace harbour
