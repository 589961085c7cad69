#include "scenes/TownScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "art/models/MeshLibrary.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Visual.h"
#include "scenes/TownLayout.h"

namespace harbour {

namespace {

using engine::Vector2;
using engine::Vector3;

// Flat pieces thinner than this, and crossings smaller than this, are left out; a slab of a
// polygon is halved at most this often to fit its wedges.
constexpr float kSliver = 1e-3f;
constexpr int kMostHalvings = 8;
// The beach's top edge lies just below the grass.
constexpr float kBeachTop = -0.04f;
// The street model's kerbs each take this share of its width.
constexpr float kKerbShare = 0.06f;
// How far the quay's wall stands out from the coast.
constexpr float kQuayWall = 1.0f;
// The sea lies a little below the ground and the boats' keels.
constexpr float kSeaLevel = -0.4f;
// Width of a pier and of the railway.
constexpr float kPierWidth = 3.0f;
constexpr float kTrackWidth = 2.4f;
// How far a pier from the water reaches onto the land.
constexpr float kPierLanding = 1.5f;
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

// The height of the beach's top edge at a point of the coast.
Vector3 Shore(const Vector2& point) {
    return {point.x, kBeachTop, point.y};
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

// Twice the signed area of a polygon: its sign tells which way it winds.
float SignedArea(std::span<const Vector2> polygon) {
    float area = 0.0f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return area;
}

// Whether `point` lies within `margin` of the convex polygon (either winding).
bool Near(std::span<const Vector2> polygon, const Vector2& point, float margin) {
    const float winding = SignedArea(polygon) < 0.0f ? -1.0f : 1.0f;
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

Vector2 NearestOnSegment(const Vector2& point, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

float DistanceToSegment(const Vector2& point, const Vector2& a, const Vector2& b) {
    return glm::distance(point, NearestOnSegment(point, a, b));
}

float Area(std::span<const Vector2> polygon) {
    return polygon.size() < 3 ? 0.0f : std::abs(SignedArea(polygon)) * 0.5f;
}

// The unit normal of a simple polygon's edge `e` (from corner e to the next), pointing inward.
Vector2 Inward(std::span<const Vector2> polygon, size_t e) {
    const Vector2 edge = glm::normalize(polygon[(e + 1) % polygon.size()] - polygon[e]);
    const Vector2 left(-edge.y, edge.x);
    return SignedArea(polygon) > 0.0f ? left : -left;
}

// What of `shape` lies inside the convex `clipper`'s edge `e`, moved `inset` inward.
std::vector<Vector2> Clip(std::span<const Vector2> shape, std::span<const Vector2> clipper, size_t e,
                          float inset) {
    const Vector2 normal = Inward(clipper, e);
    const float limit = glm::dot(clipper[e], normal) + inset;
    std::vector<Vector2> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vector2& p = shape[i];
        const Vector2& q = shape[(i + 1) % shape.size()];
        const float dp = glm::dot(p, normal) - limit;
        const float dq = glm::dot(q, normal) - limit;
        if (dp >= 0.0f) kept.push_back(p);
        if ((dp >= 0.0f) != (dq >= 0.0f)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

// Whether edge e of one convex polygon and edge f of another lie on one line, facing one way.
bool SameSide(std::span<const Vector2> one, size_t e, std::span<const Vector2> other, size_t f) {
    const Vector2 normal = Inward(one, e);
    return glm::dot(normal, Inward(other, f)) > 0.999f &&
           std::abs(glm::dot(other[f] - one[e], normal)) < 0.01f;
}

// The width of the kerb along edge e of a street: a street's kerbs run along its longer sides.
float KerbAlong(std::span<const Vector2> street, size_t e) {
    const size_t n = street.size();
    const float length = glm::distance(street[e], street[(e + 1) % n]);
    const float across = glm::distance(street[(e + 1) % n], street[(e + 2) % n]);
    return length > across ? across * kKerbShare : 0.0f;
}

// The names and models of the flat pieces a polygon is covered with.
struct FlatPieces {
    const char* name;
    const char* mesh;
    const char* wedgeName;
    const char* wedgeMesh;
};
constexpr FlatPieces kGroundPieces{"Ground", "ground", "GroundWedge", "ground/wedge"};
constexpr FlatPieces kJunctionPieces{"Junction", "junction", "JunctionWedge", "junction/wedge"};

class SceneryBuilder {
public:
    SceneryBuilder(const TownLayout& layout, engine::Scene& scene) : layout_(layout), scene_(scene) {
        root_ = scene.CreateGameObject("Scenery")->transform();
    }

    void Build() {
        Sea();
        Island();
        Coast();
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

    // The island's ground, true to its coast.
    void Island() {
        Fill(scene_.CreateGameObject("Island", root_)->transform(), layout_.island, kGroundPieces);
    }

    // Covers a simple polygon with flat pieces: the outline cut into slabs at the depths of its
    // corners, each stretch of it across a slab a rectangle with a right-angled wedge at either
    // slanting end.
    void Fill(engine::Transform* parent, std::span<const Vector2> outline, const FlatPieces& pieces) {
        std::vector<float> depths;
        for (const Vector2& corner : outline) depths.push_back(corner.y);
        std::sort(depths.begin(), depths.end());
        for (size_t k = 0; k + 1 < depths.size(); ++k) {
            if (depths[k + 1] - depths[k] > kSliver)
                Slab(parent, outline, pieces, depths[k], depths[k + 1], 0);
        }
    }

    // The part of the outline between depths z0 and z1, where it has no corner.
    void Slab(engine::Transform* parent, std::span<const Vector2> outline, const FlatPieces& pieces, float z0,
              float z1, int halvings) {
        // Where each edge across the slab meets its two sides, west to east.
        struct Crossing {
            float at0;
            float at1;
        };
        std::vector<Crossing> crossings;
        const float middle = (z0 + z1) * 0.5f;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vector2& a = outline[j];
            const Vector2& b = outline[i];
            if ((a.y <= middle) == (b.y <= middle)) continue;
            const auto x = [&](float z) { return a.x + (z - a.y) / (b.y - a.y) * (b.x - a.x); };
            crossings.push_back({x(z0), x(z1)});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& p, const Crossing& q) { return p.at0 + p.at1 < q.at0 + q.at1; });
        // Wedges on both ends of a stretch must not overlap: a slab too steep for that is halved.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const float west = std::max(crossings[k].at0, crossings[k].at1);
            const float east = std::min(crossings[k + 1].at0, crossings[k + 1].at1);
            if (west > east && halvings < kMostHalvings) {
                Slab(parent, outline, pieces, z0, middle, halvings + 1);
                Slab(parent, outline, pieces, middle, z1, halvings + 1);
                return;
            }
        }
        const float depth = z1 - z0;
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const Crossing& w = crossings[k];
            const Crossing& e = crossings[k + 1];
            const float west = std::max(w.at0, w.at1);
            const float east = std::min(e.at0, e.at1);
            if (east - west > kSliver)
                AddVisual(scene_, pieces.name, parent, pieces.mesh, {(west + east) * 0.5f, 0.0f, middle},
                          0.0f, {east - west, 1.0f, depth});
            // The right angle lies at the inner end of the slanting edge, on the side where it
            // reaches farthest out.
            if (std::abs(w.at1 - w.at0) > kSliver)
                Wedge(parent, pieces, {west, w.at0 < w.at1 ? z0 : z1}, -1.0f, w.at0 < w.at1 ? 1.0f : -1.0f,
                      std::abs(w.at1 - w.at0), depth);
            if (std::abs(e.at1 - e.at0) > kSliver)
                Wedge(parent, pieces, {east, e.at0 > e.at1 ? z0 : z1}, 1.0f, e.at0 > e.at1 ? 1.0f : -1.0f,
                      std::abs(e.at1 - e.at0), depth);
        }
    }

    // A right-angled triangle: the right angle at `corner`, legs `width` long toward `toX` (+1 or
    // -1) along x and `depth` long toward `toZ` along z.
    void Wedge(engine::Transform* parent, const FlatPieces& pieces, const Vector2& corner, float toX,
               float toZ, float width, float depth) {
        // The model's legs run along its own +x and +z; a quarter turn swaps which leg is which.
        const bool turned = toX != toZ;
        const float yaw = toZ > 0.0f ? (toX > 0.0f ? 0.0f : -90.0f) : (toX > 0.0f ? 90.0f : 180.0f);
        const Vector2 center = corner + Vector2(toX * width, toZ * depth) * 0.5f;
        AddVisual(scene_, pieces.wedgeName, parent, pieces.wedgeMesh, {center.x, 0.0f, center.y}, yaw,
                  turned ? Vector3(depth, 1.0f, width) : Vector3(width, 1.0f, depth));
    }

    // A sloping beach along every stretch of coast, and a stone wall where a walkway runs along
    // the water's edge: the quay.
    void Coast() {
        engine::Transform* shore = scene_.CreateGameObject("Coast", root_)->transform();
        const auto& coast = layout_.island;
        const size_t n = coast.size();
        for (size_t i = 0; i < n; ++i) {
            const Vector2& a = coast[i];
            const Vector2& b = coast[(i + 1) % n];
            const Vector2 out = -Inward(coast, i);
            const float length = glm::distance(a, b);
            // Round every corner, where one strip and the next part or meet.
            AddVisual(scene_, "BeachCorner", shore, "beach/corner", Shore(a), 0.0f, Vector3(1.0f));
            if (OnWalkway(a) && OnWalkway(b)) {
                AddVisual(scene_, "QuayWall", shore, "quay",
                          Ground((a + b) * 0.5f + out * (kQuayWall * 0.5f)), Yaw(Ground(out)),
                          {length, 1.0f, kQuayWall});
            } else {
                AddVisual(scene_, "Beach", shore, "beach", Shore((a + b) * 0.5f), Yaw(Ground(out)),
                          {length, 1.0f, 1.0f});
            }
        }
    }

    bool OnWalkway(const Vector2& point) const {
        return std::any_of(layout_.walkways.begin(), layout_.walkways.end(),
                           [&](const NavArea& walkway) { return Near(walkway.polygon, point, 0.05f); });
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
        Junctions(streets);
    }

    // Where two streets cross, plain paving hides the kerbs that would run across the crossing;
    // a kerb stays where both streets end on the same line (the far side of a T).
    void Junctions(engine::Transform* streets) {
        const auto& walkways = layout_.walkways;
        for (size_t i = 0; i < walkways.size(); ++i) {
            for (size_t j = i + 1; j < walkways.size(); ++j) {
                const auto& a = walkways[i].polygon;
                const auto& b = walkways[j].polygon;
                std::vector<Vector2> crossing = a;
                for (size_t e = 0; e < b.size(); ++e) crossing = Clip(crossing, b, e, 0.0f);
                if (Area(crossing) < kSliver) continue;
                for (size_t e = 0; e < b.size(); ++e) {
                    for (size_t f = 0; f < a.size(); ++f) {
                        if (!SameSide(b, e, a, f)) continue;
                        const float kerb = std::max(KerbAlong(b, e), KerbAlong(a, f));
                        crossing = Clip(crossing, b, e, kerb);
                    }
                }
                if (crossing.size() >= 3 && Area(crossing) > kSliver)
                    Fill(streets, crossing, kJunctionPieces);
            }
        }
    }

    void TakeOutPiers() {
        const TakeOutWharfLayout& wharf = layout_.takeOutWharf;
        engine::Transform* piers = scene_.CreateGameObject("TakeOutPiers", root_)->transform();
        // The piers' root joins the land: a span from it to the nearest point of the coast,
        // reaching a little onto the ground.
        const Vector2 root{wharf.position.x, wharf.position.z};
        const auto& coast = layout_.island;
        Vector2 landing = coast.front();
        for (size_t i = 0, j = coast.size() - 1; i < coast.size(); j = i++) {
            const Vector2 at = NearestOnSegment(root, coast[j], coast[i]);
            if (glm::distance(root, at) < glm::distance(root, landing)) landing = at;
        }
        if (!Inside(coast, root)) {
            const Vector2 ashore = landing + glm::normalize(landing - root) * kPierLanding;
            AddSpan(scene_, "Landing", piers, "pier", wharf.position, Ground(ashore), kPierWidth);
        }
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
                // Off the island the rails run on a bridge deck, not on the open sea: the deck's
                // top lies at the rails' foot, so that the train rolls on rails, not on planks.
                if (!Inside(layout_.island, {at.x, at.z}))
                    AddVisual(scene_, "RailBridge", railway, "pier",
                              at - Vector3(0.0f, art::MeshLibrary::kPierDeckTop, 0.0f), yaw,
                              {kRailBridgeWidth, 1.0f, length / static_cast<float>(pieces)});
            }
        }
        const StationLayout& station = layout_.train.station;
        AddVisual(scene_, "Station", railway, "station", station.position,
                  Yaw(layout_.train.Direction()) - 90.0f, engine::Vector3(kStationScale));
        // The platform reaches the rails: a slab from its edge to the track, along its length and
        // as high as the platform, scaled as the station is.
        const Vector3 along = layout_.train.Direction();
        Vector3 toTrack =
            track.front() + along * glm::dot(station.position - track.front(), along) - station.position;
        toTrack.y = 0.0f;
        const float distance = glm::length(toTrack);
        const float edge = kStationDepth * 0.5f * kStationScale;
        const float gap = distance - kTrackWidth * 0.5f - edge;
        if (gap > 0.0f) {
            const Vector3 across = toTrack / distance;
            AddVisual(scene_, "PlatformEdge", railway, "platform",
                      station.position + across * (edge + gap * 0.5f), Yaw(along),
                      {gap, kStationScale, kStationLength * kStationScale});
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
