#pragma once

namespace harbour::engine {
class Scene;
}

namespace harbour::render {

// A busy town for measuring the renderer: an island of streets and lots with every building
// model, `shoppers` walking people, trees, boats, the train and the balloon, bursts, labels
// over the buildings and a screen overlay with panels, texts, a bar and buttons, seen by a
// main camera.
void BuildBenchTown(engine::Scene& scene, int shoppers);

}  // namespace harbour::render
