/*
 * Builds navigation meshes from the polygons that scene objects carry and answers nearest-point
 * and path questions on them. Rescan gathers the polygons per graph, rebuilds just the graphs
 * whose input changed through Recast and Detour, and drops the kept paths when a graph was
 * replaced or removed. A path search first picks the graph nearest the start, then lets that graph
 * find the polygons to cross and pull them into corner points. Nearest spots and finished paths
 * are kept by exact coordinates. The const lookups write to these caches, so they must not run at
 * the same time on several threads.
 */
#include "engine/NavWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavSurface.h"
#include "engine/Scene.h"
#include "engine/Threads.h"

namespace harbour::engine {

namespace {

// One convex polygon of a graph, in world coordinates.
struct Polygon {
    std::vector<Vector3> points;
    // Part of the comparison in Rescan, so switching a surface between walkable and carved
    // rebuilds its graph even when no point moved.
    bool carve = false;
    bool operator==(const Polygon&) const = default;
};

// Voxel height and the agent's height and step, in world units. The geometry is flat, so
// these only need to keep the layers of one plane together.
constexpr float kCellHeight = 0.2f;
// In voxels of 0.2 this is 10 cells of headroom, and the climb below is 3.
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.6f;
// Contour simplification (cells) and longest polygon edge (world units).
constexpr float kMaxSimplificationError = 1.3f;
// Divided by the cell size before use: 12 units at a cell size of 0.5 are 24 cells.
constexpr float kMaxEdgeLength = 12.0f;
// Regions smaller than this many cells merge into their neighbours.
constexpr int kMergeRegionArea = 400;
// Size of the node pool of a graph's query. A search that runs out of nodes ends with a partial
// result.
constexpr int kMaxNodes = 4096;
// A longer corridor is cut at its far end, so the path then stops on the way.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Half extents, horizontally, of the successive searches for the polygon nearest a point.
constexpr std::array<float, 7> kSearchReach = {2.0f, 8.0f, 32.0f, 128.0f, 512.0f, 2048.0f, 8192.0f};

// Carries the matching free function in the type, so that these library objects are released on
// every exit, including the exceptions that Require throws halfway through a build.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

using HeightfieldPtr = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactPtr = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContoursPtr = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMeshPtr = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using DetailPtr = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;
using NavMeshPtr = RecastPtr<dtNavMesh, dtFreeNavMesh>;
using QueryPtr = RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery>;

// Recast and Detour report failure by return value. Turned into an exception here, it leaves
// BuildMesh at once and is logged by Rescan for that graph alone.
void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("Recast step failed: ") + step);
}

// Builds a single-tile nav mesh from the graph's polygons; throws on failure.
NavMeshPtr BuildMesh(const std::vector<Polygon>& polygons, float cellSize, float agentRadius) {
    std::vector<float> verts;
    std::vector<int> tris;
    // Start inverted, so that the first point sets both bounds. lowest() is needed for the
    // maximum, since min() of a float is the smallest positive value.
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    for (const Polygon& polygon : polygons) {
        for (const Vector3& p : polygon.points) {
            for (int axis = 0; axis < 3; ++axis) {
                bmin[axis] = std::min(bmin[axis], p[axis]);
                bmax[axis] = std::max(bmax[axis], p[axis]);
            }
        }
        // Carving polygons widen the bounds but give no ground; they are cut out further down.
        if (polygon.carve) continue;
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& p : polygon.points) verts.insert(verts.end(), {p.x, p.y, p.z});
        // A fan around the first point, right for convex polygons only: four points give the
        // triangles 0 1 2 and 0 2 3.
        for (int i = 2; i < static_cast<int>(polygon.points.size()); ++i)
            tris.insert(tris.end(), {base, base + i - 1, base + i});
    }
    // Reached by a graph that has nothing but carving polygons.
    if (tris.empty()) throw std::runtime_error("no walkable polygon");
    // A border of empty cells keeps the outline of the area off the grid's edge.
    for (int axis : {0, 2}) {
        bmin[axis] -= 2 * cellSize;
        bmax[axis] += 2 * cellSize;
    }
    // Headroom above the ground for the agent: flat geometry at y = 0 gets a grid from -1 to 3.
    // The same range later makes each carving polygon cut through the full height.
    bmin[1] -= 1.0f;
    bmax[1] += kAgentHeight + 1.0f;

    rcContext context(false);
    rcConfig config{};
    config.cs = cellSize;
    config.ch = kCellHeight;
    config.walkableSlopeAngle = 60.0f;
    // Height and radius round up and climb rounds down, so that the voxel agent is never smaller
    // or nimbler than the real one. A radius of 0.7 with cells of 0.5 becomes 2 cells.
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    config.walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(agentRadius / cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    config.mergeRegionArea = kMergeRegionArea;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    rcVcopy(config.bmin, bmin);
    rcVcopy(config.bmax, bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    HeightfieldPtr solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                         config.bmax, config.cs, config.ch),
            "heightfield");
    // Every triangle is walkable whatever its winding; the surfaces are flat.
    const std::vector<unsigned char> areas(tris.size() / 3, RC_WALKABLE_AREA);
    // Ground at different heights within walkableClimb merges into the same span here.
    Require(rcRasterizeTriangles(&context, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                                 areas.data(), static_cast<int>(areas.size()), *solid, config.walkableClimb),
            "rasterize");
    CompactPtr compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                 *solid, *compact),
            "compact heightfield");
    // The compact field holds all that the later steps need, so the larger one is freed early.
    solid.reset();
    for (const Polygon& polygon : polygons) {
        if (!polygon.carve) continue;
        std::vector<float> points;
        for (const Vector3& p : polygon.points) points.insert(points.end(), {p.x, p.y, p.z});
        // Works on the area inside the outline, whichever way it winds, and takes its cells out of
        // the walkable area.
        rcMarkConvexPolyArea(&context, points.data(), static_cast<int>(polygon.points.size()), bmin[1],
                             bmax[1], RC_NULL_AREA, *compact);
    }
    // Erosion after carving, so that agents keep their radius from carved areas too.
    if (config.walkableRadius > 0)
        Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "erode");
    Require(rcBuildDistanceField(&context, *compact), "distance field");
    // The border is 0 because the mesh is one tile with no neighbours. minRegionArea is still 0
    // from the initialiser, so small islands are not dropped for their size.
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");
    ContoursPtr contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                        *contours),
            "contours");
    PolyMeshPtr mesh(rcAllocPolyMesh());
    Require(mesh && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh), "polygon mesh");
    // Checked here because Detour cannot build a tile without polygons, and this message names the
    // likely cause.
    if (mesh->npolys == 0) throw std::runtime_error("the walkable area vanished (all carved or too small)");
    // No height sampling: the detail mesh just triangulates each flat polygon.
    DetailPtr detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&context, *mesh, *compact, 6.0f * cellSize, 1.0f, *detail),
            "detail mesh");

    std::vector<unsigned short> flags(static_cast<size_t>(mesh->npolys), 0);
    // Walkable polygons get flag 1. The default query filter skips polygons without a flag, so
    // with zeros here no search would find anything.
    for (int i = 0; i < mesh->npolys; ++i) flags[static_cast<size_t>(i)] = mesh->areas[i] == RC_WALKABLE_AREA;

    // Zeroed fields stand for tile 0, 0 in layer 0 and for no off-mesh connections.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies the arrays into one block, so the Recast meshes may go when this function returns. It
    // refuses meshes whose vertices do not fit 16-bit indices.
    Require(dtCreateNavMeshData(&params, &data, &size), "nav mesh data (too many vertices?)");
    NavMeshPtr navMesh(dtAllocNavMesh());
    if (!navMesh) {
        // Until a mesh has taken the block over, it belongs to this function.
        dtFree(data);
        throw std::runtime_error("out of memory");
    }
    // DT_TILE_FREE_DATA passes ownership of the block to the mesh, which frees it with the tile.
    Require(dtStatusSucceed(navMesh->init(data, size, DT_TILE_FREE_DATA)), "nav mesh");
    return navMesh;
}

// Detour takes points as three floats in a row. The pointer is good only as long as the vector it
// came from.
const float* Ptr(const Vector3& v) {
    return &v.x;
}

}  // namespace

// A point on a mesh together with the polygon it lies on. The reference has meaning only within
// the graph that produced it; 0 stands for no polygon.
struct NavWorld::Spot {
    dtPolyRef ref = 0;
    Vector3 point{0.0f};
};

namespace {

// FNV-1a over the words of a key made of exact coordinates.
template <std::size_t N>
std::size_t HashWords(const std::array<std::uint32_t, N>& words) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t word : words) hash = (hash ^ word) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

struct PointKey {
    // The raw bits of x, y and z. Comparing bits makes a NaN equal to itself, which float
    // comparison would not; 0.0 and -0.0 merely count as two points.
    std::array<std::uint32_t, 3> bits;
    bool operator==(const PointKey&) const = default;
};

struct PointKeyHash {
    std::size_t operator()(const PointKey& key) const { return HashWords(key.bits); }
};

// Nearest spots kept per graph before they are dropped, all at once.
constexpr std::size_t kKeptSpots = 4096;

}  // namespace

// One built graph with the input it came from. Rescan compares that input with the scene to decide
// on a rebuild, and puts a new Graph in place instead of changing this one, so `nearest` never
// outlives its mesh.
struct NavWorld::Graph {
    // What the mesh was built from.
    std::vector<Polygon> polygons;
    float cellSize = 0.0f;
    float agentRadius = 0.0f;
    // Declared before the query, which points into it, so that the query is destroyed first.
    NavMeshPtr mesh;
    QueryPtr query;
    dtQueryFilter filter;
    // The nearest spots of points asked for before, by their exact coordinates (a zero ref:
    // none): searches start and end again and again at the same berths, doors and windows.
    mutable std::unordered_map<PointKey, Spot, PointKeyHash> nearest;

    // Finds the mesh point closest to `point`, from the cache if it was asked for before. Returns
    // false, with a zero ref in `spot`, when nothing lies within the widest reach.
    bool Nearest(const Vector3& point, Spot& spot) const {
        PointKey key;
        std::memcpy(key.bits.data(), &point.x, sizeof(float) * 3);
        if (const auto kept = nearest.find(key); kept != nearest.end()) {
            spot = kept->second;
            return spot.ref != 0;
        }
        if (nearest.size() >= kKeptSpots) nearest.clear();
        Spot found;
        for (float reach : kSearchReach) {
            // The box reaches at least 4 units up and down, so a point somewhat above or below the
            // plane is still found in the first, narrow search.
            const float extents[3] = {reach, std::max(reach, 4.0f), reach};
            dtPolyRef ref = 0;
            float at[3];
            // The call also succeeds when the box is empty, leaving ref at 0; then the next, wider
            // box is tried.
            if (dtStatusSucceed(query->findNearestPoly(Ptr(point), extents, &filter, &ref, at)) && ref) {
                found.ref = ref;
                found.point = Vector3(at[0], at[1], at[2]);
                break;
            }
        }
        // Misses are kept as well, since they are the dearest: they go through all the boxes.
        nearest.emplace(key, found);
        spot = found;
        return found.ref != 0;
    }

    // The spot of the start's connected part nearest to `target`.
    Spot NearestConnected(dtPolyRef start, const Vector3& target) const {
        // Walks the polygons linked to `start`, directly or through others, and keeps the closest
        // point seen. It visits the whole connected part, so Path calls it only after a search has
        // come back partial.
        Spot best;
        float bestDistance = std::numeric_limits<float>::max();
        std::vector<dtPolyRef> open{start};
        // One tile: a polygon's index is the low part of its reference.
        const dtMeshTile* startTile = nullptr;
        const dtPoly* startPoly = nullptr;
        mesh->getTileAndPolyByRefUnsafe(start, &startTile, &startPoly);
        // One mark per polygon of the tile. Without them the walk would go back and forth over the
        // same links for ever.
        std::vector<bool> seen(static_cast<size_t>(startTile->header->polyCount), false);
        seen[mesh->decodePolyIdPoly(start)] = true;
        while (!open.empty()) {
            const dtPolyRef ref = open.back();
            open.pop_back();
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(ref, Ptr(target), closest, nullptr))) {
                const float distance = dtVdistSqr(closest, Ptr(target));
                // Squared distances keep the same order as real ones and save the root. On a tie
                // the polygon visited first stays.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best.ref = ref;
                    best.point = Vector3(closest[0], closest[1], closest[2]);
                }
            }
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
            for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const dtPolyRef next = tile->links[link].ref;
                if (!next || seen[mesh->decodePolyIdPoly(next)]) continue;
                const dtMeshTile* nextTile = nullptr;
                const dtPoly* nextPoly = nullptr;
                mesh->getTileAndPolyByRefUnsafe(next, &nextTile, &nextPoly);
                // The default filter's test: every walkable polygon carries a flag.
                if (nextPoly->flags == 0) continue;
                // Marked when queued, not when visited, so that a polygon with several neighbours
                // enters the list once.
                seen[mesh->decodePolyIdPoly(next)] = true;
                open.push_back(next);
            }
        }
        return best;
    }

    // Leads from `start`, a spot on this same graph, towards `to`. The result begins and ends on
    // the mesh, so its last point may differ from `to`. It is empty when no polygon is near `to`,
    // and just the start point when the polygon search fails.
    std::vector<Vector3> Path(const Spot& start, const Vector3& to) const {
        Spot end;
        if (!Nearest(to, end)) return {};
        std::array<dtPolyRef, kMaxPathPolys> polys;
        int count = 0;
        dtStatus status = query->findPath(start.ref, end.ref, Ptr(start.point), Ptr(end.point), &filter,
                                          polys.data(), &count, kMaxPathPolys);
        // A partial result counts as success in Detour, so the detail bit has to be tested too.
        // This is the case of a target on an island: the corridor ends at some polygon that the
        // search judged close, not at the closest reachable point.
        if (dtStatusSucceed(status) && dtStatusDetail(status, DT_PARTIAL_RESULT)) {
            // The nearest spot lies on another part of the mesh: aim for the reachable one.
            end = NearestConnected(start.ref, to);
            status = query->findPath(start.ref, end.ref, Ptr(start.point), Ptr(end.point), &filter,
                                     polys.data(), &count, kMaxPathPolys);
        }
        if (dtStatusFailed(status) || count == 0) return {start.point};
        std::array<float, kMaxCorners * 3> corners;
        int cornerCount = 0;
        // Pulls the corridor tight and returns its turning points, start and end included. If the
        // corridor was cut short, the end is moved onto its last polygon.
        query->findStraightPath(Ptr(start.point), Ptr(end.point), polys.data(), count, corners.data(),
                                nullptr, nullptr, &cornerCount, kMaxCorners);
        std::vector<Vector3> path;
        path.reserve(static_cast<size_t>(cornerCount));
        for (int i = 0; i < cornerCount; ++i)
            path.emplace_back(corners[static_cast<size_t>(i) * 3], corners[static_cast<size_t>(i) * 3 + 1],
                              corners[static_cast<size_t>(i) * 3 + 2]);
        return path;
    }
};

// Defined here, where Graph is a complete type, because graphs_ holds unique_ptr<Graph>.
NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

NavWorld* NavWorld::Find(const Scene& scene) {
    return scene.FindObjectOfType<NavWorld>(true);
}

void NavWorld::Awake() {
    Rescan();
}

// Brings the graphs in line with the surfaces now in the scene, and must run again after surfaces
// change. Blocks until all builds are done. A graph whose build fails keeps its former mesh and
// former input, so the next call tries it again.
void NavWorld::Rescan() {
    std::vector<std::vector<Polygon>> collected(kMaxGraphs);
    scene().ForEach<NavSurface>([&collected](NavSurface& surface) {
        if (surface.graph < 0 || surface.graph >= kMaxGraphs) {
            Log::Error("NavSurface on {} names graph {}, outside 0 to {}; ignored",
                       surface.gameObject()->name(), surface.graph, kMaxGraphs - 1);
            return;
        }
        const Transform& transform = *surface.transform();
        for (const auto& points : surface.polygons) {
            if (points.size() < 3) {
                Log::Error("NavSurface on {} has a polygon of {} points; ignored",
                           surface.gameObject()->name(), points.size());
                continue;
            }
            Polygon polygon{{}, surface.carve};
            // Stored in world coordinates, so moving an object changes the comparison below and
            // triggers a rebuild.
            for (const Vector3& p : points) polygon.points.push_back(transform.TransformPoint(p));
            collected[static_cast<size_t>(surface.graph)].push_back(std::move(polygon));
        }
    });
    // Makes empty slots on the first scan and changes nothing on later ones.
    graphs_.resize(kMaxGraphs);
    bool changed = false;
    // The graphs whose geometry changed are built side by side, one thread each (a lone one
    // on this thread); they share nothing but what they read. Results and failures are taken
    // in graph order.
    std::vector<size_t> changedGraphs;
    for (size_t g = 0; g < collected.size(); ++g) {
        std::unique_ptr<Graph>& graph = graphs_[g];
        // The comparison is exact and depends on order: the same polygons visited in another order
        // count as a change and cost a rebuild.
        const bool same = graph ? graph->polygons == collected[g] && graph->cellSize == cellSize &&
                                      graph->agentRadius == agentRadius
                                : collected[g].empty();
        if (same) continue;
        if (collected[g].empty()) {
            graph.reset();
            changed = true;
            continue;
        }
        changedGraphs.push_back(g);
    }
    // A deferred build runs inside get() below, on this thread. So one changed graph starts no
    // thread, while three start three if kThreads is set.
    const std::launch policy =
        kThreads && changedGraphs.size() > 1 ? std::launch::async : std::launch::deferred;
    struct Build {
        size_t graph;
        std::future<std::unique_ptr<Graph>> result;
    };
    std::vector<Build> builds;
    for (const size_t g : changedGraphs) {
        // The polygons are captured by reference, so `collected` must stay untouched until the
        // result is in. It is declared before `builds`, so even on an early exit the futures wait
        // for their threads before it goes.
        builds.push_back(
            {g, std::async(policy, [&polygons = collected[g], size = cellSize, radius = agentRadius] {
                 auto built = std::make_unique<Graph>();
                 built->mesh = BuildMesh(polygons, size, radius);
                 built->query.reset(dtAllocNavMeshQuery());
                 if (!built->query || dtStatusFailed(built->query->init(built->mesh.get(), kMaxNodes)))
                     throw std::runtime_error("query set-up failed");
                 built->cellSize = size;
                 built->agentRadius = radius;
                 return built;
             })});
    }
    for (Build& build : builds) {
        try {
            // Rethrows what the build threw, so that one failed graph does not stop the others.
            std::unique_ptr<Graph> built = build.result.get();
            // Moved only after get(), when the build no longer reads the polygons.
            built->polygons = std::move(collected[build.graph]);
            graphs_[build.graph] = std::move(built);
            changed = true;
        } catch (const std::exception& error) {
            Log::Error("navigation graph {} could not be built: {}", build.graph, error.what());
        }
    }
    if (changed) {
        // Goes up once per scan that replaced or removed a graph, not once per graph. Kept paths
        // may cross the old meshes, so both maps are emptied, which also ends references handed
        // out by FindPath.
        ++generation_;
        paths_.clear();
        olderPaths_.clear();
    }
}

bool NavWorld::HasGraph(int graph) const {
    // The range test comes first because graphs_ is still empty before the first scan.
    return graph >= 0 && graph < static_cast<int>(graphs_.size()) && graphs_[static_cast<size_t>(graph)];
}

// Picks, among the graphs in the mask, the one whose mesh comes closest to `point`. On a tie the
// lower index wins. Without a match it returns nullptr and leaves `spot` as it was.
const NavWorld::Graph* NavWorld::NearestGraph(const Vector3& point, std::uint32_t graphMask,
                                              Spot& spot) const {
    const Graph* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t g = 0; g < graphs_.size(); ++g) {
        // Bit g stands for graph g: a mask of 5 asks for graphs 0 and 2. One bit per graph means
        // kMaxGraphs must not exceed 32.
        if (!graphs_[g] || (graphMask & (1u << g)) == 0) continue;
        Spot candidate;
        if (!graphs_[g]->Nearest(point, candidate)) continue;
        const float distance = dtVdistSqr(Ptr(candidate.point), Ptr(point));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = graphs_[g].get();
            spot = candidate;
        }
    }
    return best;
}

// `nearest` is written only on success.
bool NavWorld::FindNearestPoint(const Vector3& point, std::uint32_t graphMask, Vector3& nearest) const {
    Spot spot;
    if (!NearestGraph(point, graphMask, spot)) return false;
    nearest = spot.point;
    return true;
}

std::size_t NavWorld::PathKeyHash::operator()(const PathKey& key) const {
    return HashWords(key.bits);
}

// The graph is chosen by the start alone; the target is then sought on that graph. The reference
// leads into the cache: later insertions leave it valid, but the entry can go once the map has
// turned over twice, or in a Rescan that changes a graph. Copy the path to keep it longer.
const std::vector<Vector3>& NavWorld::FindPath(const Vector3& from, const Vector3& to,
                                               std::uint32_t graphMask) const {
    // Words 0 to 2 hold the start, 3 to 5 the target and 6 the mask, as the same two points can
    // give another path on other graphs.
    PathKey key{};
    std::memcpy(key.bits.data(), &from.x, sizeof(float) * 3);
    std::memcpy(key.bits.data() + 3, &to.x, sizeof(float) * 3);
    key.bits[6] = graphMask;
    if (const auto kept = paths_.find(key); kept != paths_.end()) return kept->second;
    if (paths_.size() >= kKeptPaths) {
        // The searches asked for again since the last turn come along; one-off ends go.
        olderPaths_.swap(paths_);
        paths_.clear();
    }
    // Moves the entry back into the current map without copying the path, which saves it from the
    // next turn.
    if (auto older = olderPaths_.extract(key); !older.empty())
        return paths_.insert(std::move(older)).position->second;
    Spot start;
    const Graph* graph = NearestGraph(from, graphMask, start);
    // An empty path is kept too, so a hopeless search is not repeated on each call.
    return paths_.emplace(key, graph ? graph->Path(start, to) : std::vector<Vector3>{}).first->second;
}

}  // namespace harbour::engine
