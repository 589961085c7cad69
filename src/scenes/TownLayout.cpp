/*
 * Turns the town's layout document into a checked TownLayout and builds the navigation objects
 * from it. Load fetches the text and Read parses it, walking the JSON with a Reader that knows its
 * own path, so the first problem found is thrown as a TownLayoutError naming the place. Because
 * Read refuses empty lists, bad polygons and missing lots, the later methods rely on these without
 * testing again. CheckWith compares a finished layout with the game's configuration and only
 * warns, while BuildNavigation puts the walkways and lanes into a scene.
 */
#include "scenes/TownLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <utility>

#include "config/GameConfig.h"
#include "config/JsonText.h"
#include "engine/GameObject.h"
#include "engine/NavSurface.h"
#include "engine/NavWorld.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace harbour {

using engine::Vector2;
using engine::Vector3;

namespace {

using json = nlohmann::json;

// Walks the document, keeping the JSON path of the value at hand for error messages.
class Reader {
public:
    Reader(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw TownLayoutError(path_, message); }

    // For a missing key a Reader is made just to carry the longer path, so the error reads
    // "train.track: missing" instead of blaming the parent.
    Reader operator[](const char* key) const {
        if (!value_.is_object()) Fail("expected an object");
        const auto found = value_.find(key);
        if (found == value_.end()) Reader(value_, Join(key)).Fail("missing");
        return Reader(*found, Join(key));
    }

    bool Has(const char* key) const { return value_.is_object() && value_.contains(key); }

    // The elements of a non-empty array of at most `most`.
    std::vector<Reader> Items(size_t most) const {
        // Refusing an empty array here is what lets callers use front() and back() on what they
        // read. The size is checked before any element is visited.
        if (!value_.is_array() || value_.empty()) Fail("expected a non-empty array");
        if (value_.size() > most)
            Fail("has " + std::to_string(value_.size()) + " entries, more than the " + std::to_string(most) +
                 " a town may have");
        std::vector<Reader> items;
        for (size_t i = 0; i < value_.size(); ++i)
            items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
        return items;
    }

    // Wraps the value in an array of one to share the range check in Numbers.
    float Number() const {
        const std::vector<float> numbers = Numbers(json::array({value_}), "expected a number");
        return numbers[0];
    }
    int Integer() const {
        // A number written with a fraction, even 2.0, is not stored as an integer and is refused.
        if (!value_.is_number_integer()) Fail("expected a whole number");
        // The parser keeps unsigned and signed integers apart. Each is compared in its own type,
        // since a huge unsigned value read as signed could turn negative and pass.
        const bool inRange = value_.is_number_unsigned() ? value_.get<std::uint64_t>() <= INT32_MAX
                                                         : value_.get<std::int64_t>() >= INT32_MIN &&
                                                               value_.get<std::int64_t>() <= INT32_MAX;
        if (!inRange) Fail("a number out of range");
        return value_.get<int>();
    }
    std::string Text() const {
        if (!value_.is_string()) Fail("expected a text");
        return value_.get<std::string>();
    }
    // A position in the town's reach (TownLayout::kReach).
    Vector3 Point3() const {
        const std::vector<float> numbers = Numbers(value_, "expected [x, y, z]", 3);
        InReach(numbers);
        return {numbers[0], numbers[1], numbers[2]};
    }
    Vector2 Point2() const {
        const std::vector<float> numbers = Numbers(value_, "expected [x, z]", 2);
        InReach(numbers);
        return {numbers[0], numbers[1]};
    }
    Vector2 Size() const {
        const std::vector<float> numbers = Numbers(value_, "expected [x, z]", 2);
        const Vector2 size{numbers[0], numbers[1]};
        if (!(size.x > 0 && size.y > 0)) Fail("expected two sizes above 0");
        return size;
    }

    const std::string& path() const { return path_; }

private:
    // The limit holds for each coordinate on its own, not for the distance from the centre.
    void InReach(const std::vector<float>& numbers) const {
        for (const float number : numbers) {
            if (std::abs(number) > TownLayout::kReach)
                Fail("a coordinate beyond " + std::to_string(static_cast<int>(TownLayout::kReach)) +
                     " from the centre");
        }
    }
    // The root has an empty path, so its children get no leading dot.
    std::string Join(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    // The numbers of an array of `count` (any count when 0) finite single-precision numbers.
    std::vector<float> Numbers(const json& array, const char* expected, size_t count = 0) const {
        if (!array.is_array() || (count != 0 && array.size() != count)) Fail(expected);
        std::vector<float> numbers;
        for (const json& item : array) {
            if (!item.is_number()) Fail(expected);
            const double number = item.get<double>();
            // Tested as a double before the cast, because converting a double beyond the range of
            // float is undefined. Written as a negated "within range" so that a NaN would fail
            // too.
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("a number out of range");
            numbers.push_back(static_cast<float>(number));
        }
        return numbers;
    }

    // A reference into the parsed document, not a copy: the document must outlive every Reader
    // made from it.
    const json& value_;
    std::string path_;
};

// How the path a, b, c turns at b: positive for one direction, negative for the other, 0 when
// straight on. (0,0), (1,0), (1,1) gives 1.
float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// A polygon of at least three corners enclosing some area; with `convex`, one that turns the
// same way at every corner and goes round once.
std::vector<Vector2> ReadPolygon(const Reader& reader, bool convex) {
    std::vector<Vector2> polygon;
    for (const Reader& corner : reader.Items(TownLayout::kMostCorners)) polygon.push_back(corner.Point2());
    if (polygon.size() < 3) reader.Fail("expected at least 3 corners");
    const size_t n = polygon.size();
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % n];
        // The shoelace sum, which is twice the area with a sign for the direction of the corners:
        // a unit square gives 2 or -2. The sign is needed below to tell which way the corners
        // should turn.
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-3f) reader.Fail("the corners enclose no area");
    // Outlines that need not be convex stop here; whether they cross themselves is not examined.
    if (!convex) return polygon;
    float turning = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % n];
        const Vector2& c = polygon[(i + 2) % n];
        const float cross = Cross(a, b, c);
        // A turn against the polygon's own direction is a dent. A corner on a straight edge has a
        // cross of 0 and is allowed. The corner named is the middle one, b.
        if (cross * area < 0)
            reader.Fail("the polygon is not convex (corner " + std::to_string((i + 1) % n) + ")");
        turning += std::atan2(cross, glm::dot(b - a, c - b));
    }
    // Turning the same way everywhere is not enough: a five-pointed star drawn in one stroke does
    // so too, but turns twice round (4 pi). A convex polygon turns once, as a square does with
    // four quarter turns.
    if (std::abs(std::abs(turning) - 2 * std::numbers::pi_v<float>) > 0.01f)
        reader.Fail("the polygon crosses itself");
    return polygon;
}

LayoutBox ReadBox(const Reader& reader) {
    return {reader["center"].Point3(), reader["size"].Size()};
}

SpawnerLayout ReadSpawner(const Reader& reader) {
    return {reader["position"].Point3(), reader["returnPoint"].Point3()};
}

int ReadGraph(const Reader& reader) {
    const int graph = reader.Integer();
    // Graph 0 belongs to the walkways, so a lane may not claim it. CheckNavigationArea counts on
    // this to tell the two apart.
    if (graph < 1 || graph >= engine::NavWorld::kMaxGraphs)
        reader.Fail("water graphs are numbered 1 to " + std::to_string(engine::NavWorld::kMaxGraphs - 1));
    return graph;
}

std::vector<NavArea> ReadAreas(const Reader& reader, bool water) {
    std::vector<NavArea> areas;
    for (const Reader& item : reader.Items(TownLayout::kMostAreas)) {
        NavArea& area = areas.emplace_back();
        area.name = item["name"].Text();
        if (water) {
            for (const Reader& graph : item["graphs"].Items(engine::NavWorld::kMaxGraphs - 1))
                area.graphs.push_back(ReadGraph(graph));
        } else {
            area.graphs = {0};
        }
        area.polygon = ReadPolygon(item["polygon"], true);
    }
    return areas;
}

ShopLot ReadLot(const Reader& reader) {
    ShopLot lot;
    const Reader name = reader["shop"];
    const std::optional<ShopType> shop = ShopTypeFromName(name.Text());
    if (!shop) name.Fail("\"" + name.Text() + "\" names no building");
    // Fails on the reader of the name, so that the error points at the "shop" entry and not at the
    // whole lot.
    if (*shop == ShopType::TouristWharf) name.Fail("the tourist wharf has no lot; it has its own entry");
    lot.shop = *shop;
    lot.position = reader["position"].Point3();
    lot.rotation = reader["rotation"].Number();
    lot.size = reader["size"].Size();
    const engine::Quaternion turn = engine::Transform::FromEuler({0.0f, lot.rotation, 0.0f});
    // Points of a lot are written relative to it: turned about the vertical axis, then moved. For
    // a lot at (10, 0, 5), the point (1, 0, -2) becomes (11, 0, 3) without rotation and (9, 0, 7)
    // after half a turn.
    const auto world = [&](const Reader& point) { return lot.position + turn * point.Point3(); };
    lot.enterPoint = world(reader["enterPoint"]);
    // Each lot ends up with at least one salesman, and each salesman with at least one queue
    // place; CheckWith depends on the first.
    for (const Reader& item : reader["salesmen"].Items(TownLayout::kMostSalesmen)) {
        SalesmanSlot& slot = lot.salesmen.emplace_back();
        slot.window = world(item["window"]);
        for (const Reader& spot : item["queue"].Items(TownLayout::kMostQueueSpots))
            slot.queue.push_back(world(spot));
        slot.progressBar = world(item["progressBar"]);
    }
    return lot;
}

TrainLayout ReadTrain(const Reader& reader) {
    TrainLayout train;
    const Reader track = reader["track"];
    for (const Reader& point : track.Items(TownLayout::kMostTrackPoints))
        train.track.push_back(point.Point3());
    if (train.track.size() < 2) track.Fail("expected at least 2 points");
    const Vector3 span = train.track.back() - train.track.front();
    // Must come before the normalize calls here and in Direction, which would divide by zero for
    // coinciding ends.
    if (glm::length(span) < 1e-3f) track.Fail("the track's ends coincide");
    for (size_t i = 1; i + 1 < train.track.size(); ++i) {
        const Vector3 offset = train.track[i] - train.track.front();
        // The length of the cross product with a unit vector is the distance from the line. On a
        // track from (0,0,0) to (100,0,0), a point at (50,0,0.02) is 0.02 away and refused. The
        // track has to be straight because PointAt uses only its two ends.
        if (glm::length(glm::cross(offset, glm::normalize(span))) > 0.01f)
            track.Fail("point " + std::to_string(i) + " is off the straight line of the track");
    }
    train.initPoint = reader["initPoint"].Number();
    train.stopPoint = reader["stopPoint"].Number();
    train.disapearPoint = reader["disapearPoint"].Number();
    train.station = {reader["station"]["position"].Point3(), ReadBox(reader["station"]["landingArea"])};
    return train;
}

// The navigation mesh of a graph is a grid over the bounding box of its areas, so the sum of those
// boxes is what building the navigation costs. Too much is blamed on the walkways or the lanes,
// whichever spans more.
void CheckNavigationArea(const TownLayout& layout, const Reader& root) {
    std::array<Vector2, engine::NavWorld::kMaxGraphs> low, high;
    // Boxes start inside out, so the first corner sets both bounds, and a graph without areas can
    // be recognised by low being above high.
    low.fill(Vector2(std::numeric_limits<float>::max()));
    high.fill(Vector2(std::numeric_limits<float>::lowest()));
    const auto add = [&](const NavArea& area) {
        // An area in several graphs widens the box of each of them, and so counts more than once
        // in the total.
        for (const int graph : area.graphs) {
            for (const Vector2& corner : area.polygon) {
                low[static_cast<size_t>(graph)] = glm::min(low[static_cast<size_t>(graph)], corner);
                high[static_cast<size_t>(graph)] = glm::max(high[static_cast<size_t>(graph)], corner);
            }
        }
    };
    for (const NavArea& area : layout.walkways) add(area);
    // Measured before the lanes are added. Graph 0 has a real box here, since a layout has at
    // least one walkway.
    const double walkways = static_cast<double>(high[0].x - low[0].x) * (high[0].y - low[0].y);
    for (const NavArea& area : layout.lanes) add(area);
    double total = 0.0;
    for (size_t graph = 0; graph < low.size(); ++graph) {
        if (low[graph].x <= high[graph].x)
            total += static_cast<double>(high[graph].x - low[graph].x) * (high[graph].y - low[graph].y);
    }
    if (total > TownLayout::kMostNavigationArea) {
        // If the total is 10 and the walkways make up 6 of it, the walkways are blamed; at 5 or
        // less the lanes are.
        root[walkways > total - walkways ? "walkways" : "lanes"].Fail(
            "the navigation graphs span " + std::to_string(std::llround(total)) +
            " square units (the bounding boxes of each graph's areas, added up), more than the " +
            std::to_string(std::llround(TownLayout::kMostNavigationArea)) + " a town may have");
    }
}

}  // namespace

// The base class is initialised first and copies the text it needs, so moving the two strings into
// the members afterwards is sound.
TownLayoutError::TownLayoutError(std::string path, std::string message)
    : std::runtime_error(path.empty() ? message : path + ": " + message),
      path_(std::move(path)),
      message_(std::move(message)) {}

// The corners follow the edge of the lot in order, so neighbours in the array share a side.
std::array<Vector3, 4> ShopLot::Corners() const {
    const engine::Quaternion turn = engine::Transform::FromEuler({0.0f, rotation, 0.0f});
    const float x = size.x / 2;
    const float z = size.y / 2;
    return {position + turn * Vector3(-x, 0, -z), position + turn * Vector3(x, 0, -z),
            position + turn * Vector3(x, 0, z), position + turn * Vector3(-x, 0, z)};
}

// Needs a track with two distinct ends, which ReadTrain ensures.
Vector3 TrainLayout::Direction() const {
    return glm::normalize(track.back() - track.front());
}

// The distance is not clamped: a negative one or one beyond the track's length gives a point on
// the line extended past its ends.
Vector3 TrainLayout::PointAt(float localX) const {
    return track.front() + Direction() * localX;
}

// Returns null when the building has no lot. The pointer leads into `shops` and holds only until
// that vector changes.
const ShopLot* TownLayout::Lot(ShopType shop) const {
    for (const ShopLot& lot : shops)
        if (lot.shop == shop) return &lot;
    return nullptr;
}

TownLayout TownLayout::Read(std::string_view text) {
    json document;
    try {
        document = JsonText::Parse(text);
    } catch (const std::runtime_error& error) {
        // A syntax error has no path in the document; it is rethrown as a TownLayoutError so that
        // callers meet the same type for either kind of failure.
        throw TownLayoutError("", error.what());
    }
    const Reader root(document, "");
    TownLayout layout;
    layout.island = ReadPolygon(root["island"], false);
    layout.water = ReadPolygon(root["water"], false);
    layout.walkways = ReadAreas(root["walkways"], false);
    layout.lanes = ReadAreas(root["lanes"], true);

    CheckNavigationArea(layout, root);

    const Reader shops = root["shops"];
    for (const Reader& item : shops.Items(kShopTypeCount - 1)) {
        ShopLot lot = ReadLot(item);
        // Asked before the new lot is added, or the lot would find itself.
        if (layout.Lot(lot.shop))
            item["shop"].Fail("a second lot for " + std::string(ShopTypeName(lot.shop)));
        layout.shops.push_back(std::move(lot));
    }
    for (int i = 1; i < kShopTypeCount; ++i) {
        // Starts at 1 because the tourist wharf has no lot. Together with the refusal of
        // duplicates this leaves exactly one lot for each other building.
        if (!layout.Lot(static_cast<ShopType>(i)))
            shops.Fail("no lot for " + std::string(kShopTypeNames[static_cast<size_t>(i)]));
    }

    const Reader wharf = root["touristWharf"];
    layout.touristWharf.position = wharf["position"].Point3();
    for (const Reader& item : wharf["shoppersPerBoat"].Items(TownLayout::kMostWharfLevels)) {
        const int shoppers = item.Integer();
        if (shoppers < 1 || shoppers > TownLayout::kMostShoppersPerBoat)
            item.Fail("expected 1 to " + std::to_string(TownLayout::kMostShoppersPerBoat));
        layout.touristWharf.shoppersPerBoat.push_back(shoppers);
    }
    for (const Reader& item : wharf["berths"].Items(TownLayout::kMostBerths)) {
        layout.touristWharf.berths.push_back(
            {item["mooringPoint"].Point3(), item["heading"].Point3(), ReadBox(item["landingArea"])});
    }
    for (const Reader& item : wharf["spawners"].Items(TownLayout::kMostSpawners))
        layout.touristWharf.spawners.push_back(ReadSpawner(item));

    const Reader takeOut = root["takeOutWharf"];
    layout.takeOutWharf.position = takeOut["position"].Point3();
    layout.takeOutWharf.graph = ReadGraph(takeOut["graph"]);
    for (const Reader& item : takeOut["berths"].Items(TownLayout::kMostBerths))
        layout.takeOutWharf.berths.push_back(item.Point3());
    layout.takeOutWharf.spawner = ReadSpawner(takeOut["spawner"]);

    layout.train = ReadTrain(root["train"]);
    layout.balloon = {root["balloon"]["restingPoint"].Point3(), root["balloon"]["startPoint"].Point3()};

    const Reader camera = root["camera"];
    layout.camera = {camera["min"].Point2(), camera["max"].Point2(), camera["start"].Point3(),
                     camera["view"].Point2()};
    // Layouts from before the camera could be tilted look down at 45 degrees.
    if (camera.Has("pitch")) {
        // Without the key the camera keeps the default pitch of its own type.
        layout.camera.pitch = camera["pitch"].Number();
        if (!(layout.camera.pitch >= 20.0f && layout.camera.pitch <= 90.0f))
            camera["pitch"].Fail("expected 20 to 90 degrees");
    }
    // Strictly below, so a camera area without width or depth is refused.
    if (!(layout.camera.min.x < layout.camera.max.x && layout.camera.min.y < layout.camera.max.y))
        camera["max"].Fail("expected above min on both axes");
    if (!(layout.camera.view.x > 0.0f && layout.camera.view.y > 0.0f))
        camera["view"].Fail("expected a width and a depth above 0");
    return layout;
}

// Both a missing resource and bad contents end as a TownLayoutError; the path in the latter is the
// place in the JSON, not the file.
TownLayout TownLayout::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) throw TownLayoutError("", "the town layout " + std::string(resourcePath) + " was not found");
    return Read(*text);
}

// Reports where the configuration asks for more than the layout has room for. These are warnings,
// since the layout's own count then sets the limit.
std::vector<ConfigIssue> TownLayout::CheckWith(const GameConfig& config) const {
    std::vector<ConfigIssue> issues;
    const auto warn = [&issues](ShopType shop, const char* key, const std::string& message) {
        issues.push_back({ConfigIssue::Severity::Warning,
                          "ShopConfig." + std::string(ShopTypeName(shop)) + "." + key, message});
    };
    for (const ShopLot& lot : shops) {
        const Shop* record = config.GetShopConfig(lot.shop);
        if (record == nullptr) continue;
        const auto slots = static_cast<int32_t>(lot.salesmen.size());
        if (record->maxEmployeeCount() > slots) {
            warn(lot.shop, "employee_price",
                 "hires up to " + std::to_string(record->maxEmployeeCount()) +
                     " salesmen, but the building's lot in " + std::string(kResourcePath) +
                     " has places for " + std::to_string(slots) + ", so it hires no more");
        }
        // front() needs a lot with at least one salesman, which Read ensures.
        size_t shortest = lot.salesmen.front().queue.size();
        for (const SalesmanSlot& slot : lot.salesmen) shortest = std::min(shortest, slot.queue.size());
        // The shortest queue decides: with queues of 5, 4 and 6 places, a maximum of 5 is reported
        // against 4.
        if (record->GetMaxQueue() > static_cast<int32_t>(shortest)) {
            warn(lot.shop, "max_queue",
                 std::to_string(record->GetMaxQueue()) + " is more than the " + std::to_string(shortest) +
                     " places of a queue at the building's lot in " + std::string(kResourcePath) +
                     ", so shoppers queue no farther");
        }
    }
    if (const Shop* wharf = config.GetShopConfig(ShopType::TouristWharf)) {
        // For the wharf the highest employee count serves as its highest level.
        const int32_t berthsAtTop = wharf->WharfGetBerthCount(wharf->maxEmployeeCount());
        if (berthsAtTop > static_cast<int32_t>(touristWharf.berths.size())) {
            warn(ShopType::TouristWharf, "employee_price",
                 "the highest wharf level opens " + std::to_string(berthsAtTop) + " berths, but " +
                     std::string(kResourcePath) + " has " + std::to_string(touristWharf.berths.size()) +
                     ", so no more open");
        }
    }
    return issues;
}

engine::NavWorld* BuildNavigation(const TownLayout& layout, engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject("Navigation");
    const auto addArea = [&](const NavArea& area) {
        engine::GameObject* object = scene.CreateGameObject(area.name, root->transform());
        std::vector<Vector3> polygon;
        for (const Vector2& corner : area.polygon) polygon.emplace_back(corner.x, 0.0f, corner.y);
        // One surface per graph: an area in graphs 1 and 2 becomes one object with two surfaces of
        // the same outline.
        for (int graph : area.graphs) {
            auto* surface = object->AddComponent<engine::NavSurface>();
            surface->graph = graph;
            surface->polygons = {polygon};
        }
    };
    for (const NavArea& area : layout.walkways) addArea(area);
    for (const NavArea& area : layout.lanes) addArea(area);
    // Added last, once the surfaces stand below the root.
    return root->AddComponent<engine::NavWorld>();
}

}  // namespace harbour
