#include "scenes/TownScene.h"

#include "engine/Scene.h"

namespace harbour {

void TownScene::Build(engine::Scene& scene) {
    // The town's objects are added here as its behaviours come in.
    (void)scene;
}

}  // namespace harbour
