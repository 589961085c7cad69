#pragma once

#include <string>

#include "engine/Math.h"

namespace harbour {

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
struct TownLayout;

// The town's still scenery, drawn from its layout: the island's ground, the sea, the streets,
// the take-out wharf's piers, the railway and the station, and trees on the free ground. All of
// it sits under one root object "Scenery". The tourist berths' piers belong to the berths (they
// show only while a berth is open), and the lots to their shops.
void BuildScenery(const TownLayout& layout, engine::Scene& scene);

// A child object drawn with `mesh` at a world position, turned `yaw` degrees about y, its
// unit model scaled by `scale`.
engine::GameObject* AddVisual(engine::Scene& scene, std::string name, engine::Transform* parent,
                              const std::string& mesh, const engine::Vector3& position, float yaw,
                              const engine::Vector3& scale);
// A child drawn with `mesh` stretched from `from` to `to` along its local z, `width` across.
engine::GameObject* AddSpan(engine::Scene& scene, std::string name, engine::Transform* parent,
                            const std::string& mesh, const engine::Vector3& from, const engine::Vector3& to,
                            float width);

}  // namespace harbour
