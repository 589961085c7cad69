#include "scenes/TownScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Visual.h"
#include "scenes/TownLayout.h"

namespace harbour {

namespace {

using engine::Vector2;
using engine::Vector3;

// Depth of one band of the island's ground; the coast is drawn as a stair of such bands.
constexpr float kGroundBand = 4.0f;
// The sea lies a little below the ground and the boats' keels.
constexpr float kSeaLevel = -0.4f;
// Width of a pier and of the railway.
constexpr float kPierWidth = 3.0f;
constexpr float kTrackWidth = 2.4f;
// The railway is laid in pieces about this long, so its sleepers keep their spacing.
constexpr float kTrackPiece = 2.5f;
// Width of the bridge deck that carries the railway over the water.
constexpr float kRailBridgeWidth = 4.2f;
// The station's model is made for an 8-unit platform; the town's is three times as long.
constexpr float kStationScale = 3.0f;
// The station model's platform, before that scale: its length along the track and its depth.
constexpr float kStationLength = 8.0f;
constexpr float kStationDepth = 3.0f;
// Trees stand on a jittered grid, kept this far from streets, lots, landing areas and rails.
constexpr float kTreeSpacing = 11.0f;
constexpr float kTreeJitter = 3.5f;
constexpr float kTreeClearance = 2.5f;

constexpr float kDegrees = 57.29577951308232f;

// Heading in degrees about y of a direction on the ground (0 along +z, 90 along +x).
float Yaw(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}

Vector3 Ground(const Vector2& point) {
    return {point.x, 0.0f, point.y};
}

// A number in [0, 1) from a grid cell and a salt, the same on every run and platform.
float Hash(int32_t i, int32_t j, uint32_t salt) {
    uint32_t h =
        static_cast<uint32_t>(i) * 0x8da6b343u ^ static_cast<uint32_t>(j) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Whether `point` lies inside the simple polygon (even-odd rule).
bool Inside(std::span<const Vector2> polygon, const Vector2& point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether `point` lies within `margin` of the convex polygon (either winding).
bool Near(std::span<const Vector2> polygon, const Vector2& point, float margin) {
    float area = 0.0f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    const float winding = area < 0.0f ? -1.0f : 1.0f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 edge = polygon[i] - polygon[j];
        const float length = glm::length(edge);
        if (length <= 0.0f) continue;
        const Vector2 to = point - polygon[j];
        const float side = winding * (edge.x * to.y - edge.y * to.x) / length;
        if (side < -margin) return false;
    }
    return true;
}

std::vector<Vector2> Footprint(const LayoutBox& box) {
    const Vector3 low = box.min();
    const Vector3 high = box.max();
    return {{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}};
}

float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + ab * t);
}

class SceneryBuilder {
public:
    SceneryBuilder(const TownLayout& layout, engine::Scene& scene) : layout_(layout), scene_(scene) {
        root_ = scene.CreateGameObject("Scenery")->transform();
    }

    void Build() {
        Sea();
        Island();
        Streets();
        TakeOutPiers();
        Railway();
        Trees();
    }

private:
    void Sea() {
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const Vector2& corner : layout_.water) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Vector2 center = (low + high) * 0.5f;
        AddVisual(scene_, "Sea", root_, "water", {center.x, kSeaLevel, center.y}, 0.0f,
                  {high.x - low.x, 1.0f, high.y - low.y});
    }

    // Bands across the island, each as wide as the coast at its middle.
    void Island() {
        engine::Transform* island = scene_.CreateGameObject("Island", root_)->transform();
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Vector2& corner : layout_.island) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        std::vector<float> crossings;
        for (float z = low; z < high; z += kGroundBand) {
            const float depth = std::min(kGroundBand, high - z);
            const float middle = z + depth * 0.5f;
            crossings.clear();
            const auto& coast = layout_.island;
            for (size_t i = 0, j = coast.size() - 1; i < coast.size(); j = i++) {
                const Vector2& a = coast[j];
                const Vector2& b = coast[i];
                if ((a.y <= middle) != (b.y <= middle))
                    crossings.push_back(a.x + (middle - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const float width = crossings[k + 1] - crossings[k];
                AddVisual(scene_, "Ground", island, "ground", {crossings[k] + width * 0.5f, 0.0f, middle},
                          0.0f, {width, 1.0f, depth});
            }
        }
    }

    // Each walkway as a street piece along its longer side.
    void Streets() {
        engine::Transform* streets = scene_.CreateGameObject("Streets", root_)->transform();
        for (const NavArea& walkway : layout_.walkways) {
            const auto& corners = walkway.polygon;
            Vector2 center(0.0f);
            for (const Vector2& corner : corners) center += corner;
            center /= static_cast<float>(corners.size());
            Vector3 along = Ground(corners[1] - corners[0]);
            Vector3 across = Ground(corners[2] - corners[1]);
            if (glm::length(across) > glm::length(along)) std::swap(along, across);
            AddVisual(scene_, walkway.name, streets, "street", Ground(center), Yaw(along),
                      {glm::length(across), 1.0f, glm::length(along)});
        }
    }

    void TakeOutPiers() {
        const TakeOutWharfLayout& wharf = layout_.takeOutWharf;
        engine::Transform* piers = scene_.CreateGameObject("TakeOutPiers", root_)->transform();
        for (const Vector3& berth : wharf.berths) {
            AddSpan(scene_, "Pier", piers, "pier", wharf.position, berth, kPierWidth);
            AddVisual(scene_, "Berth", piers, "berth", berth, Yaw(berth - wharf.position),
                      {kPierWidth, 1.0f, kPierWidth});
        }
    }

    void Railway() {
        engine::Transform* railway = scene_.CreateGameObject("Railway", root_)->transform();
        const auto& track = layout_.train.track;
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            const Vector3 from = track[i];
            const Vector3 to = track[i + 1];
            const float length = glm::distance(from, to);
            const int pieces = std::max(1, static_cast<int>(std::ceil(length / kTrackPiece)));
            const float yaw = Yaw(to - from);
            for (int piece = 0; piece < pieces; ++piece) {
                const float t = (static_cast<float>(piece) + 0.5f) / static_cast<float>(pieces);
                const Vector3 at = from + (to - from) * t;
                AddVisual(scene_, "Track", railway, "track", at, yaw,
                          {kTrackWidth, 1.0f, length / static_cast<float>(pieces)});
                // Off the island the rails run on a bridge deck, not on the open sea.
                if (!Inside(layout_.island, {at.x, at.z}))
                    AddVisual(scene_, "RailBridge", railway, "pier", at, yaw,
                              {kRailBridgeWidth, 1.0f, length / static_cast<float>(pieces)});
            }
        }
        const StationLayout& station = layout_.train.station;
        AddVisual(scene_, "Station", railway, "station", station.position,
                  Yaw(layout_.train.Direction()) - 90.0f, engine::Vector3(kStationScale));
        // The platform reaches the rails: a slab from its edge to the track, along its length.
        const Vector3 along = layout_.train.Direction();
        Vector3 toTrack = track.front() + along * glm::dot(station.position - track.front(), along) - station.position;
        toTrack.y = 0.0f;
        const float distance = glm::length(toTrack);
        const float edge = kStationDepth * 0.5f * kStationScale;
        const float gap = distance - kTrackWidth * 0.5f - edge;
        if (gap > 0.0f) {
            const Vector3 across = toTrack / distance;
            AddVisual(scene_, "PlatformEdge", railway, "platform", station.position + across * (edge + gap * 0.5f),
                      Yaw(along), {gap, 1.0f, kStationLength * kStationScale});
        }
    }

    bool Free(const Vector2& point) const {
        if (!Inside(layout_.island, point)) return false;
        for (const NavArea& walkway : layout_.walkways) {
            if (Near(walkway.polygon, point, kTreeClearance)) return false;
        }
        for (const ShopLot& lot : layout_.shops) {
            const auto corners = lot.Corners();
            const std::vector<Vector2> footprint{{corners[0].x, corners[0].z},
                                                 {corners[1].x, corners[1].z},
                                                 {corners[2].x, corners[2].z},
                                                 {corners[3].x, corners[3].z}};
            if (Near(footprint, point, kTreeClearance)) return false;
        }
        for (const BerthLayout& berth : layout_.touristWharf.berths) {
            if (Near(Footprint(berth.landingArea), point, kTreeClearance)) return false;
        }
        if (Near(Footprint(layout_.train.station.landingArea), point, kTreeClearance)) return false;
        const auto& track = layout_.train.track;
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            if (DistanceToSegment(point, {track[i].x, track[i].z}, {track[i + 1].x, track[i + 1].z}) <
                kTrackWidth + kTreeClearance)
                return false;
        }
        return true;
    }

    void Trees() {
        engine::Transform* trees = scene_.CreateGameObject("Trees", root_)->transform();
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const Vector2& corner : layout_.island) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const int columns = static_cast<int>((high.x - low.x) / kTreeSpacing) + 1;
        const int rows = static_cast<int>((high.y - low.y) / kTreeSpacing) + 1;
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < rows; ++j) {
                const Vector2 point = low +
                                      Vector2(static_cast<float>(i), static_cast<float>(j)) * kTreeSpacing +
                                      (Vector2(Hash(i, j, 1), Hash(i, j, 2)) * 2.0f - 1.0f) * kTreeJitter;
                if (!Free(point)) continue;
                const float size = 1.8f + 1.4f * Hash(i, j, 3);
                AddVisual(scene_, "Tree", trees, "tree", Ground(point), 360.0f * Hash(i, j, 4),
                          engine::Vector3(size));
            }
        }
    }

    const TownLayout& layout_;
    engine::Scene& scene_;
    engine::Transform* root_ = nullptr;
};

}  // namespace

engine::GameObject* AddVisual(engine::Scene& scene, std::string name, engine::Transform* parent,
                              const std::string& mesh, const engine::Vector3& position, float yaw,
                              const engine::Vector3& scale) {
    engine::GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
    auto* visual = object->AddComponent<engine::Visual>();
    visual->mesh = mesh;
    visual->scale = scale;
    return object;
}

engine::GameObject* AddSpan(engine::Scene& scene, std::string name, engine::Transform* parent,
                            const std::string& mesh, const engine::Vector3& from, const engine::Vector3& to,
                            float width) {
    return AddVisual(scene, std::move(name), parent, mesh, (from + to) * 0.5f, Yaw(to - from),
                     {width, 1.0f, glm::distance(from, to)});
}

void BuildScenery(const TownLayout& layout, engine::Scene& scene) {
    SceneryBuilder(layout, scene).Build();
}

}  // namespace harbour
