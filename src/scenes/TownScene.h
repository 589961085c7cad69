#pragma once

namespace harbour {

namespace engine {
class Scene;
}

// The harbour town, opened by start-up once the state is loaded.
class TownScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace harbour
