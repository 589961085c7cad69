#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour::engine {

class Scene;

// The navigation graphs of a scene, built with Recast and queried with Detour. Each graph
// number (0 to kMaxGraphs - 1) has a nav mesh of its own, made from the scene's active
// NavSurfaces of that number; graphs may overlap in space (water lanes share open water) and
// a query searches only the graphs of its mask (bit g for graph g). A query whose mask holds
// several graphs uses the one whose mesh lies nearest to the start.
//
// Awake scans the scene; Rescan scans again, rebuilds the graphs whose geometry changed and
// bumps generation() when any did, which makes path agents re-plan. Agents move in the xz
// plane, so heights only matter for matching a point to a mesh.
class NavWorld : public Behaviour {
public:
    static constexpr int kMaxGraphs = 32;
    static constexpr std::uint32_t kEveryGraph = 0xffffffffu;

    // Voxel size of the meshes; edges follow the surfaces to within about one cell.
    float cellSize = 0.5f;
    // Walkable areas shrink by this much from their borders, so paths keep clear of them.
    float agentRadius = 0.0f;

    NavWorld();
    ~NavWorld() override;

    // The first NavWorld of the scene (inactive ones included), or nullptr.
    static NavWorld* Find(const Scene& scene);

    void Awake() override;
    // Collects the active NavSurfaces and rebuilds every graph whose polygons (or the settings
    // above) changed. A graph that fails to build keeps its previous mesh (the failure is logged).
    void Rescan();
    // Grows each time a rescan changed a mesh.
    std::uint64_t generation() const { return generation_; }
    // A mesh exists for the graph.
    bool HasGraph(int graph) const;

    // The nearest point to `point` on the graphs of the mask; false when none has a mesh.
    bool FindNearestPoint(const Vector3& point, std::uint32_t graphMask, Vector3& nearest) const;
    // The corners of the straight path from `from` to `to` on the graph of the mask nearest to
    // `from`, from the nearest point to `from` on that graph. When `to` lies off the mesh, or
    // on a part not connected to the start, the path ends at the reachable point nearest to
    // it. Empty when no graph of the mask has a mesh. Agents walk again and again between the
    // same points (a window, a queue spot, a shop's door), so the paths of the last searches
    // are kept, by their exact ends, until a rescan changes a mesh: the same ends give the
    // same corners whether searched or kept. The corners stay valid until the next FindPath
    // or Rescan.
    const std::vector<Vector3>& FindPath(const Vector3& from, const Vector3& to,
                                         std::uint32_t graphMask) const;

private:
    struct Graph;
    struct Spot;
    // The exact ends and mask of a search.
    struct PathKey {
        std::array<std::uint32_t, 7> bits;
        bool operator==(const PathKey&) const = default;
    };
    struct PathKeyHash {
        std::size_t operator()(const PathKey& key) const;
    };
    // Searches kept in each of two turns: when the current one is full it becomes the older
    // one, whose searches move back to the current one when asked for again, and the rest
    // are dropped.
    static constexpr std::size_t kKeptPaths = 4096;

    // The graph of the mask whose mesh is nearest to `point`, and that nearest spot on it.
    const Graph* NearestGraph(const Vector3& point, std::uint32_t graphMask, Spot& spot) const;

    std::vector<std::unique_ptr<Graph>> graphs_;
    std::uint64_t generation_ = 0;
    mutable std::unordered_map<PathKey, std::vector<Vector3>, PathKeyHash> paths_;
    mutable std::unordered_map<PathKey, std::vector<Vector3>, PathKeyHash> olderPaths_;
};

}  // namespace harbour::engine
