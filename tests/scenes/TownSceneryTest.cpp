#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/models/MeshLibrary.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Visual.h"
#include "scenes/TownLayout.h"
#include "scenes/TownScenery.h"
#include "support/GroundPlane.h"

namespace harbour {
namespace {

using engine::Vector2;
using engine::Vector3;

using test::Inside;
using test::SegmentDistance;

// A point of the ground in a piece's own model space, before its scale.
Vector3 Local(const engine::Visual& piece, const Vector2& point) {
    const Vector3 offset = Vector3(point.x, 0.0f, point.y) - piece.transform()->position();
    return glm::inverse(piece.transform()->rotation()) * offset / piece.scale;
}

// Whether a piece's top covers a point of the ground (or comes within a hair of it), from the
// shape of its model.
bool Covers(const engine::Visual& piece, const Vector2& point) {
    constexpr float kHair = 0.01f;
    const Vector3 at = Local(piece, point);
    const Vector3 hair = kHair / piece.scale;
    const std::string& name = piece.gameObject()->name();
    const bool square = std::abs(at.x) <= 0.5f + hair.x && std::abs(at.z) <= 0.5f + hair.z;
    if (name == "Ground" || name == "QuayWall" || name == "Junction") return square;
    if (name == "GroundWedge")
        return square && at.x + at.z <= std::min(hair.x, hair.z);  // right angle at (-0.5, -0.5)
    if (name == "Beach")
        return std::abs(at.x) <= 0.5f && at.z >= 0.0f && at.z <= art::MeshLibrary::kBeachWidth;
    if (name == "BeachCorner")
        return glm::length(Vector2(at.x, at.z)) <= art::MeshLibrary::kBeachWidth * 0.95f;
    return false;
}

std::vector<const engine::Visual*> Pieces(engine::Scene& scene,
                                          std::initializer_list<std::string_view> names) {
    std::vector<const engine::Visual*> pieces;
    for (const engine::Visual* visual : scene.FindObjectsOfType<engine::Visual>(true)) {
        if (std::find(names.begin(), names.end(), visual->gameObject()->name()) != names.end())
            pieces.push_back(visual);
    }
    return pieces;
}

struct Coast {
    const char* name;
    // Empty for the shipped island.
    std::vector<Vector2> outline;
};

void PrintTo(const Coast& coast, std::ostream* out) {
    *out << coast.name;
}

class TownSceneryCoastTest : public ::testing::TestWithParam<Coast> {
protected:
    TownSceneryCoastTest() : layout(TownLayout::Load()) {
        if (!GetParam().outline.empty()) {
            layout.island = GetParam().outline;
            layout.walkways.clear();
            layout.shops.clear();
        }
        BuildScenery(layout, scene);
    }

    float ToCoast(const Vector2& p) const {
        float nearest = 1e9f;
        const auto& coast = layout.island;
        for (size_t i = 0; i < coast.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, coast[i], coast[(i + 1) % coast.size()]));
        return nearest;
    }

    TownLayout layout;
    engine::Scene scene{"town"};
};

// The grass covers the island and nothing past its coast: no stair of bands along a slanting
// shore, no gaps between the pieces and none reaching out over the water.
TEST_P(TownSceneryCoastTest, TheGroundFollowsTheCoast) {
    const auto ground = Pieces(scene, {"Ground", "GroundWedge"});
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector2& corner : layout.island) low = glm::min(low, corner), high = glm::max(high, corner);
    int wrong = 0;
    for (float x = low.x - 2.0f; x <= high.x + 2.0f; x += 0.7f) {
        for (float z = low.y - 2.0f; z <= high.y + 2.0f; z += 0.7f) {
            const Vector2 p(x, z);
            if (ToCoast(p) < 0.05f) continue;
            const bool covered = std::any_of(ground.begin(), ground.end(),
                                             [&](const engine::Visual* piece) { return Covers(*piece, p); });
            if (covered != Inside(layout.island, p) && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << z << ") is " << (covered ? "grass" : "bare") << " but "
                              << (covered ? "out at sea" : "on the island");
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Sand or the quay's wall runs between the grass and the sea all round, corners included.
TEST_P(TownSceneryCoastTest, ABeachOrTheQuayLinesEveryStretchOfCoast) {
    const auto shore = Pieces(scene, {"Beach", "BeachCorner", "QuayWall"});
    const auto& coast = layout.island;
    const size_t n = coast.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = coast[i], b = coast[(i + 1) % n];
        const Vector2 along = glm::normalize(b - a);
        for (const Vector2& side : {Vector2(along.y, -along.x), Vector2(-along.y, along.x)}) {
            for (const Vector2& p : {glm::mix(a, b, 0.5f) + side * 0.5f, a + (side - along) * 0.5f}) {
                if (Inside(coast, p) || ToCoast(p) < 0.3f) continue;
                EXPECT_TRUE(std::any_of(shore.begin(), shore.end(),
                                        [&](const engine::Visual* piece) { return Covers(*piece, p); }))
                    << "nothing at (" << p.x << ", " << p.y << ") beside coast edge " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Islands, TownSceneryCoastTest,
    ::testing::Values(Coast{"shipped", {}},
                      // Every edge slants and the slabs at its tips are too steep for one pair of wedges.
                      Coast{"diamond", {{0, -40}, {40, 0}, {0, 40}, {-40, 0}}},
                      // Two stretches of land across the slabs above the inward corner.
                      Coast{"notched", {{-40, -40}, {40, -40}, {40, 40}, {0, 5}, {-40, 40}}},
                      // A long sliver: near its tip the land is a hair wide.
                      Coast{"sliver", {{0, 0}, {60, 3}, {0, 6}}}),
    [](const ::testing::TestParamInfo<Coast>& info) { return std::string(info.param.name); });

// High Street ends on Harbour Road's south side: the paving hides Harbour Road's north kerb
// where High Street leaves it, and keeps its south kerb, the far side of the T.
TEST(TownSceneryTest, StreetCrossingsArePavedOverTheirKerbsButTheFarSideOfATKeepsItsKerb) {
    const TownLayout layout = TownLayout::Load();
    engine::Scene scene("town");
    BuildScenery(layout, scene);
    const auto junctions = Pieces(scene, {"Junction", "JunctionWedge"});
    const auto paved = [&](const Vector2& p) {
        return std::any_of(junctions.begin(), junctions.end(),
                           [&](const engine::Visual* piece) { return Covers(*piece, p); });
    };
    const auto box = [&](std::string_view name) {
        for (const NavArea& walkway : layout.walkways) {
            if (walkway.name != name) continue;
            Vector2 low(1e9f), high(-1e9f);
            for (const Vector2& c : walkway.polygon) low = glm::min(low, c), high = glm::max(high, c);
            return std::pair(low, high);
        }
        ADD_FAILURE() << "no walkway " << name;
        return std::pair(Vector2(0.0f), Vector2(0.0f));
    };
    const auto [roadLow, roadHigh] = box("Harbour Road");
    const auto [streetLow, streetHigh] = box("High Street");
    ASSERT_EQ(streetLow.y, roadLow.y);  // the T this test is about
    const float middle = (streetLow.x + streetHigh.x) * 0.5f;
    EXPECT_TRUE(paved({middle, roadHigh.y - 0.3f}));
    EXPECT_TRUE(paved({middle, (roadLow.y + roadHigh.y) * 0.5f}));
    EXPECT_FALSE(paved({middle, roadLow.y + 0.3f}));
    EXPECT_FALSE(Pieces(scene, {"QuayWall"}).empty());
}

// The take-out wharf stands off the shore; a pier runs from its root onto the land.
TEST(TownSceneryTest, TheTakeOutPiersJoinTheLand) {
    const TownLayout layout = TownLayout::Load();
    engine::Scene scene("town");
    BuildScenery(layout, scene);
    const Vector3 root = layout.takeOutWharf.position;
    ASSERT_FALSE(Inside(layout.island, {root.x, root.z}));
    const auto landing = Pieces(scene, {"Landing"});
    ASSERT_EQ(landing.size(), 1u);
    const engine::Transform& span = *landing.front()->transform();
    const Vector3 half = span.rotation() * Vector3(0.0f, 0.0f, landing.front()->scale.z * 0.5f);
    const Vector3 ends[] = {span.position() - half, span.position() + half};
    const Vector3& ashore = glm::distance(ends[0], root) < glm::distance(ends[1], root) ? ends[1] : ends[0];
    EXPECT_LT(std::min(glm::distance(ends[0], root), glm::distance(ends[1], root)), 0.01f);
    EXPECT_TRUE(Inside(layout.island, {ashore.x, ashore.z}));
}

}  // namespace
}  // namespace harbour
