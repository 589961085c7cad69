/*
 * Tests how a town layout is read from JSON and whether the shipped town is playable. The reading
 * tests parse the shipped text, change one part of it and check either the error that comes back
 * or the values that were read. The remaining tests share one layout, scene and navigation world,
 * built once for the suite, so they must only read them. Those tests compare outlines on the
 * ground plane and ask for paths on numbered graphs, graph 0 for people on foot and higher ones
 * for boats. Ground points are Vector2 values whose y holds the world z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "config/GameConfig.h"
#include "engine/NavWorld.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "scenes/TownLayout.h"
#include "support/GroundPlane.h"

namespace harbour {
namespace {

using engine::Vector2;
using engine::Vector3;
using json = nlohmann::json;
using test::Inside;
using test::SegmentDistance;

// Reads the file afresh on each call, so one test's edits cannot reach another. If the file can't
// be opened the text comes back empty, and json::parse then throws in the caller.
std::string ShippedText() {
    std::ifstream file(engine::Resources::AssetsRoot() / "Layout/Town.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped layout changed by `edit`, read back; the error it raises, or none.
std::optional<TownLayoutError> ReadEdited(const std::function<void(json&)>& edit) {
    // Starting from the shipped text means the edit is the only difference from a layout that
    // loads, so the error can be put down to that edit.
    json document = json::parse(ShippedText());
    edit(document);
    try {
        TownLayout::Read(document.dump());
    } catch (const TownLayoutError& error) {
        // Only TownLayoutError is turned into a result. Any other exception type passes through
        // and fails the test that called.
        return error;
    }
    return std::nullopt;
}

TEST(TownLayoutReadTest, NamesTheJsonPathOfEachProblem) {
    // One broken layout: a label for the trace, the edit that breaks it, the exact path the error
    // must carry and a fragment its message must contain.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* path;
        const char* message;
    };
    // Many cases sit just past a limit, such as 257 corners against 256 or 1001 shoppers against
    // 1000, so changing a limit in the reader means changing its case here too.
    const Case cases[] = {
        {"missing section", [](json& d) { d.erase("camera"); }, "camera", "missing"},
        {"unknown building", [](json& d) { d["shops"][2]["shop"] = "Castle"; }, "shops[2].shop",
         "names no building"},
        {"wharf as a lot", [](json& d) { d["shops"][0]["shop"] = "TouristWharf"; }, "shops[0].shop",
         "own entry"},
        {"two lots for one building", [](json& d) { d["shops"][1]["shop"] = d["shops"][0]["shop"]; },
         "shops[1].shop", "a second lot"},
        {"lot missing", [](json& d) { d["shops"].erase(d["shops"].size() - 1); }, "shops", "no lot for"},
        {"no salesmen", [](json& d) { d["shops"][0]["salesmen"] = json::array(); }, "shops[0].salesmen",
         "non-empty array"},
        {"short point",
         [](json& d) {
             // Two numbers where three are needed. The expected path carries all three indexes,
             // down to the single queue point.
             d["shops"][4]["salesmen"][1]["queue"][2] = {1, 2};
         },
         "shops[4].salesmen[1].queue[2]", "expected [x, y, z]"},
        {"text for a number", [](json& d) { d["shops"][3]["rotation"] = "north"; }, "shops[3].rotation",
         "expected a number"},
        {"concave walkway",
         [](json& d) {
             // The corner (2, 2) dents the outline inward: the turn there goes the other way from
             // the turn at (10, 0).
             d["walkways"][1]["polygon"] = {{0, 0}, {10, 0}, {2, 2}, {0, 10}};
         },
         "walkways[1].polygon", "not convex"},
        {"star-shaped lane",
         [](json& d) {
             // A five-pointed star turns the same way at every corner, so a check on turn
             // direction alone would accept it as convex. It has to be refused for its crossing
             // edges.
             d["lanes"][0]["polygon"] = {{0, 10}, {6, -8}, {-9.5, 3}, {9.5, 3}, {-6, -8}};
         },
         "lanes[0].polygon", "crosses itself"},
        {"flat polygon",
         [](json& d) {
             // All three corners lie on one line, so the count is high enough but the outline
             // encloses nothing.
             d["island"] = {{0, 0}, {5, 0}, {10, 0}};
         },
         "island", "no area"},
        {"lane on the walkway graph", [](json& d) { d["lanes"][0]["graphs"] = {0}; }, "lanes[0].graphs[0]",
         "numbered 1 to 31"},
        {"fractional graph", [](json& d) { d["takeOutWharf"]["graph"] = 1.5; }, "takeOutWharf.graph",
         "whole number"},
        {"huge graph", [](json& d) { d["takeOutWharf"]["graph"] = 1ull << 40; }, "takeOutWharf.graph",
         "out of range"},
        {"huge coordinate", [](json& d) { d["balloon"]["restingPoint"][1] = 1e300; }, "balloon.restingPoint",
         "out of range"},
        {"empty landing area",
         [](json& d) {
             // A size with one side at 0 is refused even though the other side is 6.
             d["touristWharf"]["berths"][3]["landingArea"]["size"] = {6, 0};
         },
         "touristWharf.berths[3].landingArea.size", "above 0"},
        {"boat without shoppers", [](json& d) { d["touristWharf"]["shoppersPerBoat"][1] = 0; },
         "touristWharf.shoppersPerBoat[1]", "expected 1 to"},
        {"no shoppers per boat", [](json& d) { d["touristWharf"]["shoppersPerBoat"] = json::array(); },
         "touristWharf.shoppersPerBoat", "non-empty array"},
        {"bent track",
         [](json& d) {
             // The middle point is one unit off the line between the two ends.
             d["train"]["track"] = {{0, 0, 0}, {10, 0, 1}, {20, 0, 0}};
         },
         "train.track", "off the straight line"},
        {"camera bounds reversed", [](json& d) { d["camera"]["max"] = d["camera"]["min"]; }, "camera.max",
         "above min"},
        {"lot without an enter point", [](json& d) { d["shops"][5].erase("enterPoint"); },
         "shops[5].enterPoint", "missing"},
        {"two-point island",
         [](json& d) {
             // Two corners fail on the count, with a different message from the flat polygon
             // above, which has three.
             d["island"] = {{0, 0}, {10, 10}};
         },
         "island", "at least 3 corners"},
        {"no berths", [](json& d) { d["touristWharf"]["berths"] = json::array(); }, "touristWharf.berths",
         "non-empty array"},
        {"text in a position", [](json& d) { d["shops"][0]["position"][0] = "a"; }, "shops[0].position",
         "expected [x, y, z]"},
        {"island of too many corners",
         [](json& d) {
             json corners = json::array();
             // The last corner is at 256 * 0.0244 = 6.25 radians, just short of a full turn of
             // 6.28, so the ring stays convex and doesn't cross itself. Only the number of corners
             // is wrong.
             for (int i = 0; i < 257; ++i)
                 corners.push_back({200 + 100 * std::cos(i * 0.0244), 300 + 100 * std::sin(i * 0.0244)});
             d["island"] = corners;
         },
         "island", "more than the 256"},
        {"too many salesmen",
         [](json& d) {
             // Copies the first salesman until there are 65, one above the limit. Each copy is
             // valid by itself, so the error names the whole array and not an entry.
             json& salesmen = d["shops"][0]["salesmen"];
             while (salesmen.size() <= 64) salesmen.push_back(salesmen[0]);
         },
         "shops[0].salesmen", "more than the 64"},
        {"corner out of reach",
         [](json& d) {
             // A single corner is moved, and the path must name that corner and not just the
             // polygon.
             d["lanes"][0]["polygon"][0] = {1e6, 1e6};
         },
         "lanes[0].polygon[0]", "beyond 1000"},
        {"lot marker out of reach",
         [](json& d) {
             // One unit past the limit of 1000, and negative, so the limit has to hold for the
             // size of the coordinate and not only for large positive values.
             d["shops"][2]["salesmen"][0]["window"] = {0, 0, -1001};
         },
         "shops[2].salesmen[0].window", "beyond 1000"},
        {"navigation too wide",
         [](json& d) {
             // The corners are exactly at 1000, which the reach limit still allows, so it is the
             // extent of the lanes that is refused. The error therefore names the whole list
             // instead of the added lane.
             d["lanes"].push_back(
                 {{"name", "open sea"},
                  {"graphs", {1, 2}},
                  {"polygon", {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}}}});
         },
         "lanes", "more than the 1000000"},
        {"streets too wide",
         [](json& d) {
             // The same 2000 by 2000 square as a walkway. It too passes the limit on each corner
             // and is refused for its area, with the path naming all walkways.
             d["walkways"][0]["polygon"] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
         },
         "walkways", "square units"},
        {"crowded boats", [](json& d) { d["touristWharf"]["shoppersPerBoat"][0] = 1001; },
         "touristWharf.shoppersPerBoat[0]", "expected 1 to 1000"},
        {"first view without depth",
         [](json& d) {
             // The view keeps its first number and loses the second, so both have to be checked.
             d["camera"]["view"] = {120, 0};
         },
         "camera.view", "above 0"},
        {"camera looking along the ground", [](json& d) { d["camera"]["pitch"] = 5; }, "camera.pitch",
         "20 to 90 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TownLayoutError> error = ReadEdited(c.edit);
        // Stops here if the edit was accepted, because the next lines dereference the error.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path(), c.path);
        // The path is compared whole but the message only by a fragment, so the wording around the
        // fragment can change freely.
        EXPECT_NE(std::string(error->what()).find(c.message), std::string::npos) << error->what();
    }
    // Texts that never become a document: an empty one, one cut off in the middle, and one whose
    // 1e999 is too large for a double. The JSON library reports the last as a range error rather
    // than a parse error, yet it must surface as the same kind of TownLayoutError.
    for (const char* broken : {"", "{\"island\": [", "{\"island\": [[1e999, 0, 0]]}"}) {
        try {
            TownLayout::Read(broken);
            FAIL() << "a broken text was read: " << broken;
        } catch (const TownLayoutError& error) {
            EXPECT_NE(std::string(error.what()).find("invalid JSON"), std::string::npos) << broken;
        }
    }
}

// Markers are written relative to their lot, and reading turns and moves them into world space.
// With a rotation of 90 the lot's z runs along world +x and its x along world -z.
TEST(TownLayoutReadTest, LotMarkersTurnWithTheLot) {
    json document = json::parse(ShippedText());
    json& lot = document["shops"][0];
    lot["position"] = {10, 0, 20};
    lot["rotation"] = 90;  // front toward +x
    lot["size"] = {8, 6};
    lot["enterPoint"] = {0, 0, 5};
    // The window {1, 0, 4} ends up at x = 10 + 4 = 14 and z = 20 - 1 = 19. The progress bar keeps
    // its height of 3, since the turn is about the vertical axis.
    lot["salesmen"] = {
        {{"window", {1, 0, 4}}, {"queue", {{1, 0, 6}, {1, 0, 7}}}, {"progressBar", {1, 3, 2}}}};
    const TownLayout layout = TownLayout::Read(document.dump());
    const ShopLot& read = layout.shops[0];
    // The turn goes through floating-point trigonometry, so points are compared with a small
    // tolerance instead of for equality.
    const auto near = [](const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(read.enterPoint, {15, 0, 20}));
    ASSERT_EQ(read.salesmen.size(), 1u);
    EXPECT_TRUE(near(read.salesmen[0].window, {14, 0, 19}));
    ASSERT_EQ(read.salesmen[0].queue.size(), 2u);
    EXPECT_TRUE(near(read.salesmen[0].queue[1], {17, 0, 19}));
    EXPECT_TRUE(near(read.salesmen[0].progressBar, {12, 3, 19}));
    // Corners span 6 along x (the depth) and 8 along z.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Vector3& corner : read.Corners()) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minZ = std::min(minZ, corner.z);
        maxZ = std::max(maxZ, corner.z);
    }
    // The size {8, 6} is given before the turn, so a quarter turn swaps the two extents on the
    // world axes.
    EXPECT_NEAR(maxX - minX, 6, 1e-4f);
    EXPECT_NEAR(maxZ - minZ, 8, 1e-4f);
}

// The camera's pitch is the layout's; a layout from before it could be given looks down at 45.
TEST(TownLayoutReadTest, TheCameraPitchIsReadAndDefaultsTo45Degrees) {
    json document = json::parse(ShippedText());
    // The value 30 differs from the default of 45, so a reader that ignored the key would fail
    // here.
    document["camera"]["pitch"] = 30;
    EXPECT_FLOAT_EQ(TownLayout::Read(document.dump()).camera.pitch, 30.0f);
    document["camera"].erase("pitch");
    EXPECT_FLOAT_EQ(TownLayout::Read(document.dump()).camera.pitch, 45.0f);
}

// A file that isn't there raises the same error type as a malformed one, so callers need only one
// handler.
TEST(TownLayoutReadTest, AMissingResourceIsAnError) {
    EXPECT_THROW(TownLayout::Load("Layout/NoSuchTown.json"), TownLayoutError);
}

// The shipped town, with its navigation built once.
class ShippedTownTest : public ::testing::Test {
protected:
    // The layout has to exist before the navigation is built from it into the scene. All three are
    // static because the suite setup runs without a fixture object.
    static void SetUpTestSuite() {
        layout = std::make_unique<TownLayout>(TownLayout::Load());
        scene = std::make_unique<engine::Scene>("town");
        world = BuildNavigation(*layout, *scene);
    }
    static void TearDownTestSuite() {
        // The plain pointer is cleared before the scene is reset, so it never outlives the scene
        // its world was built in.
        world = nullptr;
        scene.reset();
        layout.reset();
    }

    // Distance on the ground plane; height is left out, so a marker above or below the navigation
    // surface still counts as reached.
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::length(Vector2(a.x - b.x, a.z - b.z));
    }
    // Distance from `point` to the path's polyline, in the ground plane.
    static float DistanceToPath(const std::vector<Vector3>& path, const Vector3& point) {
        // A path of fewer than two points has no segments and yields 1e9. That fails a "closer
        // than" check but passes a "farther than" one, so the berth test also runs Reaches on the
        // same route.
        float best = 1e9f;
        for (size_t i = 1; i < path.size(); ++i) {
            best = std::min(best, SegmentDistance({point.x, point.z}, {path[i - 1].x, path[i - 1].z},
                                                  {path[i].x, path[i].z}));
        }
        return best;
    }
    // The path on `graph` from `from` gets to within `tolerance` of `to`.
    static ::testing::AssertionResult Reaches(const Vector3& from, const Vector3& to, int graph,
                                              float tolerance = 1.0f) {
        // The graph number becomes a one-bit mask, so the search is confined to that graph: graph
        // 3 gives the mask 8.
        const std::vector<Vector3> path = world->FindPath(from, to, 1u << graph);
        if (path.empty()) return ::testing::AssertionFailure() << "no path on graph " << graph;
        // A path that isn't empty proves too little. Both of its ends are measured against the
        // requested points, so one that starts or stops elsewhere fails with the distance in its
        // message.
        if (Flat(path.front(), from) > tolerance)
            return ::testing::AssertionFailure()
                   << "start is " << Flat(path.front(), from) << " off graph " << graph;
        if (Flat(path.back(), to) > tolerance)
            return ::testing::AssertionFailure()
                   << "path on graph " << graph << " ends " << Flat(path.back(), to) << " short of (" << to.x
                   << ", " << to.z << ")";
        return ::testing::AssertionSuccess();
    }
    // Separating-axis test of two convex polygons, shrunk by a small margin.
    static bool Overlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
        // Convex shapes are apart exactly when some edge normal of either one separates them, so
        // the edges of both polygons have to be tried.
        for (const auto* polygon : {&a, &b}) {
            for (size_t i = 0; i < polygon->size(); ++i) {
                const Vector2 edge = (*polygon)[(i + 1) % polygon->size()] - (*polygon)[i];
                // Unit length keeps the projections in world units, which the margin of 0.01 below
                // relies on.
                const Vector2 axis = glm::normalize(Vector2(-edge.y, edge.x));
                float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
                for (const Vector2& p : a)
                    minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
                for (const Vector2& p : b)
                    minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
                // One separating axis is enough to answer. Shapes that share an edge, or intrude
                // by up to 0.01, count as apart, so a lot may stand flush against a walkway.
                if (maxA <= minB + 0.01f || maxB <= minA + 0.01f) return false;
            }
        }
        return true;
    }
    static std::vector<Vector2> Outline(const ShopLot& lot) {
        std::vector<Vector2> outline;
        // World z becomes the y of the ground point, matching the polygons of the walkways and the
        // island.
        for (const Vector3& corner : lot.Corners()) outline.emplace_back(corner.x, corner.z);
        return outline;
    }
    static std::vector<Vector3> Spots(const LayoutBox& box) {
        const Vector3 lo = box.min(), hi = box.max();
        // The centre and all four corners, so a box that is only partly on the walkable ground is
        // caught.
        return {box.center, lo, hi, {lo.x, 0, hi.z}, {hi.x, 0, lo.z}};
    }
    // The lane graph of berth i: one per berth pair, counted inward from both ends of the row.
    static int LaneOf(int berth) { return berth + 1 < 5 ? berth + 1 : 8 - berth; }

    static inline std::unique_ptr<TownLayout> layout;
    static inline std::unique_ptr<engine::Scene> scene;
    // Not owned by the fixture and never deleted here.
    static inline engine::NavWorld* world = nullptr;
};

TEST_F(ShippedTownTest, EveryBuildingHasALotWithSlotsForItsMostSalesmen) {
    const GameConfig config =
        ConfigReader::ReadFile(engine::Resources::AssetsRoot() / "Config/GameConfig.json");
    // One less than the number of shop types, because the tourist wharf has its own entry and is
    // refused as a lot.
    ASSERT_EQ(layout->shops.size(), static_cast<size_t>(kShopTypeCount - 1));
    for (const ShopLot& lot : layout->shops) {
        SCOPED_TRACE(ShopTypeName(lot.shop));
        const Shop* record = config.GetShopConfig(lot.shop);
        ASSERT_NE(record, nullptr);
        // Compared with the largest staff the config allows, so raising that limit in the config
        // requires more slots in the layout.
        EXPECT_GE(static_cast<int>(lot.salesmen.size()), record->maxEmployeeCount());
    }
    const Shop* wharf = config.GetShopConfig(ShopType::TouristWharf);
    ASSERT_NE(wharf, nullptr);
    // The berth count is asked for at the wharf's highest staff level, so the layout must already
    // have room for the fully upgraded wharf.
    EXPECT_GE(static_cast<int>(layout->touristWharf.berths.size()),
              wharf->WharfGetBerthCount(wharf->maxEmployeeCount()));
    EXPECT_EQ(layout->touristWharf.spawners.size(), 2u);
    EXPECT_EQ(layout->takeOutWharf.berths.size(), 2u);
}

TEST_F(ShippedTownTest, LotsStandOnTheIslandClearOfEachOtherAndOfTheWalkways) {
    for (size_t i = 0; i < layout->shops.size(); ++i) {
        const ShopLot& lot = layout->shops[i];
        SCOPED_TRACE(ShopTypeName(lot.shop));
        const std::vector<Vector2> outline = Outline(lot);
        for (const Vector2& corner : outline) {
            EXPECT_TRUE(Inside(layout->island, corner));
            // The camera bounds are ground points too, so their y is compared with the corner's z.
            EXPECT_TRUE(corner.x >= layout->camera.min.x && corner.x <= layout->camera.max.x &&
                        corner.y >= layout->camera.min.y && corner.y <= layout->camera.max.y);
        }
        // Starting at i + 1 compares each pair of lots once and never a lot with itself.
        for (size_t j = i + 1; j < layout->shops.size(); ++j)
            EXPECT_FALSE(Overlap(outline, Outline(layout->shops[j]))) << ShopTypeName(layout->shops[j].shop);
        for (const NavArea& walkway : layout->walkways)
            EXPECT_FALSE(Overlap(outline, walkway.polygon)) << walkway.name;
    }
    for (const NavArea& walkway : layout->walkways) {
        for (const Vector2& corner : walkway.polygon)
            EXPECT_TRUE(Inside(layout->island, corner)) << walkway.name;
    }
}

// A street's two ends are its shorter sides; each meets a cross street, a lot, the station or the
// shore, so no street stops in the open.
TEST_F(ShippedTownTest, EveryStreetEndsAtAJunctionALotTheStationOrTheShore) {
    // Near means within the margin of an edge or anywhere inside. The inside test is needed for a
    // point deep in a large polygon, which is far from all its edges.
    const auto near = [](const std::vector<Vector2>& polygon, const Vector2& p, float margin) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (SegmentDistance(p, a, b) <= margin) return true;
        }
        return Inside(polygon, p);
    };
    for (const NavArea& walkway : layout->walkways) {
        const std::vector<Vector2>& corners = walkway.polygon;
        ASSERT_EQ(corners.size(), 4u) << walkway.name;
        // Finds which pair of opposite sides is the shorter one. If side 0-1 is, the ends are
        // sides 0-1 and 2-3; otherwise they are 1-2 and 3-0.
        const bool acrossFirst =
            glm::distance(corners[0], corners[1]) <= glm::distance(corners[1], corners[2]);
        for (size_t end = acrossFirst ? 0 : 1; end < 4; end += 2) {
            const Vector2 a = corners[end], b = corners[(end + 1) % 4];
            SCOPED_TRACE(walkway.name + " end at (" + std::to_string((a.x + b.x) / 2) + ", " +
                         std::to_string((a.y + b.y) / 2) + ")");
            bool met = false;
            // Samples eleven points across the end. A lot, the station or the shore may meet it at
            // any of them, but another street counts only at the middle one, step 5, so brushing a
            // neighbour with a corner is not a junction.
            for (int step = 0; step <= 10 && !met; ++step) {
                const Vector2 p = glm::mix(a, b, step / 10.0f);
                for (const NavArea& other : layout->walkways)
                    met |= &other != &walkway && step == 5 && near(other.polygon, p, 1.0f);
                for (const ShopLot& lot : layout->shops) met |= near(Outline(lot), p, 0.1f);
                const LayoutBox& station = layout->train.station.landingArea;
                met |= near({{station.min().x, station.min().z},
                             {station.max().x, station.min().z},
                             {station.max().x, station.max().z},
                             {station.min().x, station.max().z}},
                            p, 0.1f);
                // The shore is the island's outline, closed by the modulo from the last corner to
                // the first. Its tolerance of 2 is wider than the 0.1 allowed for lots and the
                // station.
                for (size_t i = 0; i < layout->island.size(); ++i)
                    met |= SegmentDistance(p, layout->island[i],
                                           layout->island[(i + 1) % layout->island.size()]) < 2.0f;
            }
            EXPECT_TRUE(met);
        }
    }
}

TEST_F(ShippedTownTest, WaterLanesStayOffTheIsland) {
    for (const NavArea& lane : layout->lanes) {
        SCOPED_TRACE(lane.name);
        const std::vector<Vector2>& polygon = lane.polygon;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // Steps 0 and 20 are the corners themselves. The points between them catch an edge
            // that cuts across a headland while both of its corners are in the water.
            for (int step = 0; step <= 20; ++step) {
                const Vector2 p = glm::mix(a, b, step / 20.0f);
                EXPECT_FALSE(Inside(layout->island, p)) << p.x << ", " << p.y;
                EXPECT_TRUE(Inside(layout->water, p)) << p.x << ", " << p.y;
            }
        }
    }
}

TEST_F(ShippedTownTest, ShoppersReachEveryShopSpotAndLandingAreaFromTheStation) {
    // All routes start from this one point, so passing also shows that the spots are joined on
    // graph 0 and not merely walkable in separate pieces.
    const Vector3 station = layout->train.station.landingArea.center;
    std::vector<std::pair<std::string, Vector3>> spots;
    for (const ShopLot& lot : layout->shops) {
        const std::string name(ShopTypeName(lot.shop));
        spots.emplace_back(name + " enter point", lot.enterPoint);
        for (size_t s = 0; s < lot.salesmen.size(); ++s) {
            const std::string slot = name + " salesman " + std::to_string(s);
            spots.emplace_back(slot + " window", lot.salesmen[s].window);
            for (const Vector3& spot : lot.salesmen[s].queue) spots.emplace_back(slot + " queue", spot);
        }
    }
    for (size_t b = 0; b < layout->touristWharf.berths.size(); ++b) {
        // Shoppers may be landed anywhere in the box, so its corners are tested as well as its
        // centre.
        for (const Vector3& spot : Spots(layout->touristWharf.berths[b].landingArea))
            spots.emplace_back("berth " + std::to_string(b) + " landing area", spot);
    }
    for (const Vector3& spot : Spots(layout->train.station.landingArea)) spots.emplace_back("station", spot);
    for (const auto& [name, spot] : spots) EXPECT_TRUE(Reaches(station, spot, 0)) << name;
}

TEST_F(ShippedTownTest, BoatsReachEachBerthOnItsLaneAndLeaveForEveryReturnPoint) {
    const auto& berths = layout->touristWharf.berths;
    for (size_t b = 0; b < berths.size(); ++b) {
        SCOPED_TRACE("berth " + std::to_string(b));
        // Berths 0 to 3 use lanes 1 to 4, and berths 4 to 7 use lanes 4 to 1, so 0 pairs with 7
        // and 3 with 4. A ninth berth would get 8 - 8 = 0, the walkway graph, so a longer row
        // needs a new rule.
        const int lane = LaneOf(static_cast<int>(b));
        const Vector3 mooring = berths[b].mooringPoint;
        for (const SpawnerLayout& spawner : layout->touristWharf.spawners) {
            EXPECT_TRUE(Reaches(spawner.position, mooring, lane));
            EXPECT_TRUE(Reaches(mooring, spawner.returnPoint, lane));
            // The lane keeps the boat out of the other berths.
            const std::vector<Vector3> path = world->FindPath(spawner.position, mooring, 1u << lane);
            // The berth's partner at the other end of the row shares its lane and is skipped along
            // with the berth itself. For berth 0, that leaves berths 1 to 6 to keep clear of.
            for (size_t other = 0; other < berths.size(); ++other) {
                if (LaneOf(static_cast<int>(other)) != lane) {
                    EXPECT_GT(DistanceToPath(path, berths[other].mooringPoint), 4.0f)
                        << "passes berth " << other;
                }
            }
        }
        // Moored on its heading, the bow points out over its lane and the landing area lies astern.
        const Vector3 forward = engine::Transform::FromEuler(berths[b].heading) * Vector3(0, 0, 1);
        Vector3 ahead;
        ASSERT_TRUE(world->FindNearestPoint(mooring + forward * 8.0f, 1u << lane, ahead));
        // The nearest lane point may be far off, so finding one is not enough: it must lie within
        // 1 unit of the spot 8 units ahead of the bow.
        EXPECT_LT(Flat(ahead, mooring + forward * 8.0f), 1.0f);
        // A negative dot product places the landing area behind the boat, whichever way the berth
        // faces.
        EXPECT_LT(glm::dot(berths[b].landingArea.center - mooring, forward), 0.0f);
    }
    const TakeOutWharfLayout& takeOut = layout->takeOutWharf;
    // Take-out boats all use the one graph named in the layout, unlike tourist boats, whose lane
    // depends on the berth.
    for (const Vector3& berth : takeOut.berths) {
        EXPECT_TRUE(Reaches(takeOut.spawner.position, berth, takeOut.graph));
        EXPECT_TRUE(Reaches(berth, takeOut.spawner.returnPoint, takeOut.graph));
    }
}

TEST_F(ShippedTownTest, TheFirstTutorialBoatWaitsOnTheWayToBerthZero) {
    // Written out here and not taken from the layout, so moving berth 0, its lane or the first
    // spawner can break this test without the point itself changing.
    const Vector3 tutorialBoat{50.83321f, 1.0f, 190.3565f};
    const int lane = LaneOf(0);
    Vector3 nearest;
    ASSERT_TRUE(world->FindNearestPoint(tutorialBoat, 1u << lane, nearest));
    EXPECT_LT(Flat(nearest, tutorialBoat), 0.5f);
    const Vector3 mooring = layout->touristWharf.berths[0].mooringPoint;
    const std::vector<Vector3> path =
        world->FindPath(layout->touristWharf.spawners[0].position, mooring, 1u << lane);
    // Being on the lane is not enough: the point must lie beside the route a boat takes from the
    // first spawner.
    EXPECT_LT(DistanceToPath(path, tutorialBoat), 1.0f);
    EXPECT_TRUE(Reaches(tutorialBoat, mooring, lane));
}

TEST_F(ShippedTownTest, TrainStopsBesideItsStationAndTheAnchorsLieInTown) {
    const TrainLayout& train = layout->train;
    // The stop is stored as a single position along the track and has to be turned into a world
    // point before it can be compared with the station.
    const Vector3 stop = train.PointAt(train.stopPoint);
    const LayoutBox& area = train.station.landingArea;
    EXPECT_GT(stop.z, area.min().z);
    EXPECT_LT(stop.z, area.max().z);
    // Together with the z checks above, this puts the stop alongside the landing area and at most
    // 20 units to its side.
    EXPECT_LT(std::abs(stop.x - area.center.x), 20.0f);
    // It rolls in from one end of the track and out at the other, past the station.
    EXPECT_LT(train.initPoint, train.stopPoint);
    EXPECT_LT(train.stopPoint, train.disapearPoint);

    // Takes world points, so z is the coordinate checked against the y of the camera bounds.
    const auto inTown = [](const Vector3& p) {
        return p.x >= layout->camera.min.x && p.x <= layout->camera.max.x && p.z >= layout->camera.min.y &&
               p.z <= layout->camera.max.y;
    };
    EXPECT_TRUE(inTown(layout->camera.start));
    EXPECT_TRUE(inTown(layout->balloon.restingPoint));
    EXPECT_GT(layout->balloon.restingPoint.y, 10.0f);
    // The balloon starts above its resting point, so it has to come down to reach it.
    EXPECT_GT(layout->balloon.startPoint.y, layout->balloon.restingPoint.y);
}

}  // namespace
}  // namespace harbour
