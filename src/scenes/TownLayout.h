#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigIssue.h"
#include "config/ShopType.h"
#include "engine/Math.h"

namespace harbour {

struct GameConfig;

namespace engine {
class NavWorld;
class Scene;
}  // namespace engine

// The town's layout as read from its data file (Layout/Town.json among the assets): where
// the island, streets, water lanes, lots, berths, spawners, track and anchors lie. Points are
// world positions [x, y, z]; outlines are convex (or, for the island, simple) polygons of
// [x, z] corners on the ground plane. A lot's markers are written relative to the lot
// (x across its front, z toward its street) and read into world positions.

// An axis-aligned area on the ground, such as where shoppers step ashore.
struct LayoutBox {
    engine::Vector3 center{0.0f};
    // Extent along x and z.
    engine::Vector2 size{0.0f};

    engine::Vector3 min() const { return center - engine::Vector3(size.x, 0.0f, size.y) * 0.5f; }
    engine::Vector3 max() const { return center + engine::Vector3(size.x, 0.0f, size.y) * 0.5f; }
};

// A named convex polygon of walkways (graph 0) or of water lanes (the graphs listed).
struct NavArea {
    std::string name;
    std::vector<int> graphs;
    std::vector<engine::Vector2> polygon;
};

struct SalesmanSlot {
    engine::Vector3 window{0.0f};
    // Front first.
    std::vector<engine::Vector3> queue;
    engine::Vector3 progressBar{0.0f};
};

struct ShopLot {
    ShopType shop = ShopType::RestaurantShop;
    engine::Vector3 position{0.0f};
    // Heading in degrees about y; the lot's front faces its street.
    float rotation = 0.0f;
    // Width across the front and depth, in the lot's own axes.
    engine::Vector2 size{0.0f};
    engine::Vector3 enterPoint{0.0f};
    // In hiring order.
    std::vector<SalesmanSlot> salesmen;

    // The lot's four ground corners.
    std::array<engine::Vector3, 4> Corners() const;
};

struct BerthLayout {
    engine::Vector3 mooringPoint{0.0f};
    // Euler angles in degrees of a moored boat.
    engine::Vector3 heading{0.0f};
    LayoutBox landingArea;
};

struct SpawnerLayout {
    engine::Vector3 position{0.0f};
    engine::Vector3 returnPoint{0.0f};
};

struct TouristWharfLayout {
    engine::Vector3 position{0.0f};
    // Shoppers each tourist boat lands, by the wharf's level from level 1 (the last entry for every
    // level above), each at least 1.
    std::vector<int32_t> shoppersPerBoat;
    // In opening order.
    std::vector<BerthLayout> berths;
    std::vector<SpawnerLayout> spawners;
};

struct TakeOutWharfLayout {
    engine::Vector3 position{0.0f};
    // The water graph of the take-out boats.
    int graph = 1;
    std::vector<engine::Vector3> berths;
    SpawnerLayout spawner;
};

struct StationLayout {
    engine::Vector3 position{0.0f};
    LayoutBox landingArea;
};

// A straight track; the train moves along its local x, measured from the first point toward
// the last.
struct TrainLayout {
    std::vector<engine::Vector3> track;
    float initPoint = 0.0f;
    float stopPoint = 0.0f;
    float disapearPoint = 0.0f;
    StationLayout station;

    // Unit direction of the track's local x.
    engine::Vector3 Direction() const;
    // The world position at local x along the track.
    engine::Vector3 PointAt(float localX) const;
};

struct BalloonLayout {
    engine::Vector3 restingPoint{0.0f};
    engine::Vector3 startPoint{0.0f};
};

// Bounds of the camera's follow point on the ground plane, where it starts, the width (x) and
// depth (z) of ground around the start that the first view shows whatever the screen's shape,
// and the degrees the camera looks down from the horizon (90: straight down; 45 when the layout
// does not say).
struct CameraLayout {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};
    engine::Vector3 start{0.0f};
    engine::Vector2 view{0.0f};
    float pitch = 45.0f;
};

// A layout that cannot be used: names the JSON path of the problem.
class TownLayoutError : public std::runtime_error {
public:
    TownLayoutError(std::string path, std::string message);
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

private:
    std::string path_;
    std::string message_;
};

struct TownLayout {
    static constexpr std::string_view kResourcePath = "Layout/Town.json";
    // What a town may hold, so that building its scene and navigation stays within a moment and
    // a few hundred megabytes: every position within kReach of the centre on each axis, the
    // bounding boxes of the navigation graphs' areas (each graph's own) adding up to at most
    // kMostNavigationArea square units (the shipped town's add up to about 400 000), and at most so many
    // entries in each list.
    static constexpr float kReach = 1000.0f;
    static constexpr double kMostNavigationArea = 1'000'000.0;
    static constexpr size_t kMostCorners = 256;
    static constexpr size_t kMostAreas = 256;
    static constexpr size_t kMostSalesmen = 64;
    static constexpr size_t kMostQueueSpots = 64;
    static constexpr size_t kMostBerths = 64;
    static constexpr size_t kMostSpawners = 16;
    static constexpr size_t kMostTrackPoints = 64;
    static constexpr size_t kMostWharfLevels = 10'000;
    static constexpr int kMostShoppersPerBoat = 1000;

    std::vector<engine::Vector2> island;
    std::vector<engine::Vector2> water;
    std::vector<NavArea> walkways;
    std::vector<NavArea> lanes;
    // One lot for every building but the tourist wharf, in the order of the file.
    std::vector<ShopLot> shops;
    TouristWharfLayout touristWharf;
    TakeOutWharfLayout takeOutWharf;
    TrainLayout train;
    BalloonLayout balloon;
    CameraLayout camera;

    // The lot of a building; nullptr for the tourist wharf.
    const ShopLot* Lot(ShopType shop) const;

    // Reads and checks a layout; throws TownLayoutError naming the first problem.
    static TownLayout Read(std::string_view text);
    // Reads the layout resource (engine::Resources); a missing resource is a TownLayoutError too.
    static TownLayout Load(std::string_view resourcePath = kResourcePath);

    // Where a configuration asks for more than this layout holds (the town then holds less than
    // configured): warnings named by the configuration's JSON paths.
    std::vector<ConfigIssue> CheckWith(const GameConfig& config) const;
};

// Adds the layout's navigation to the scene: a root object "Navigation" with a child per walkway
// and lane carrying a NavSurface per graph, and the NavWorld, which scans them when it wakes.
engine::NavWorld* BuildNavigation(const TownLayout& layout, engine::Scene& scene);

}  // namespace harbour
