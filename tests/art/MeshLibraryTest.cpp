/*
 * Builds meshes, both by hand with MeshBuilder and by name through MeshLibrary, and checks their
 * triangle counts, winding, bounds and colours. The builder tests add shapes to a mesh and then
 * drop the faces buried inside other shapes. The library tests ask for models by path-like names
 * with a stage or variant in them, and compare addresses to tell a real model from the shared
 * fallback box. One winding check is reused for hand-built shapes, buildings and coarse shoppers,
 * because a wrongly wound triangle would be culled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "art/models/BuildingModels.h"
#include "art/models/MeshBuilder.h"
#include "art/models/MeshLibrary.h"
#include "engine/LogCapture.h"

namespace harbour::art {
namespace {

using engine::Vector3;

// Gives names such as "building/Farm/0". The view is turned into a string first because a string
// literal and a string_view cannot be joined with +.
std::string BuildingMesh(std::string_view name, int stage) {
    return "building/" + std::string(name) + "/" + std::to_string(stage);
}

// Every triangle is wound so that cross(b - a, c - a) runs along its normal, which points out
// of the shape; the renderer culls by that winding.
void ExpectOutwardWinding(const Mesh& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Three indices make one triangle. Only the first corner's normal is compared, so it stands
    // for the whole face.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // The bound is strict, so a triangle without area fails too: its cross product is zero. A
        // failure ends this helper but not the calling test.
        ASSERT_GT(glm::dot(cross, a.normal), 0.0f) << "triangle " << i / 3;
        ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilderTest, BoxFacesPointOutAndItHasNoBottom) {
    Mesh mesh;
    MeshBuilder builder(mesh);
    // The first argument is the middle of the bottom face and the second the full size: this box
    // spans x 0 to 2, y 0 to 1 and z 0 to 4, which puts its centre at (1, 0.5, 2).
    builder.Box({1.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 4.0f}, Vector3(1.0f));
    EXPECT_EQ(mesh.triangleCount(), 10u);  // five faces: the town is only seen from above
    ExpectOutwardWinding(mesh);
    for (const MeshVertex& vertex : mesh.vertices) {
        // A downward face would have a normal with y = -1, so this confirms that the face left out
        // is the bottom.
        EXPECT_GT(vertex.normal.y, -0.5f);
        // The outward normal leads away from the box's centre.
        EXPECT_GT(glm::dot(vertex.normal, vertex.position - Vector3(1.0f, 0.5f, 2.0f)), 0.0f);
    }
}

TEST(MeshBuilderTest, FacesBuriedInAnotherShapeAreDropped) {
    // Each case adds its shapes to an empty mesh and states how many triangles must remain after
    // the buried faces are removed. A box counts 10 and an n-sided cylinder 3n: 2n for its sides
    // and n for its top.
    struct Case {
        const char* what;
        std::function<void(MeshBuilder&)> build;
        std::size_t triangles;
    };
    const Vector3 red{1, 0, 0}, blue{0, 0, 1};
    const Case cases[] = {
        {"a wider box on top hides the lower one's top",
         [&](MeshBuilder& b) {
             // The lower top at y = 1 lies wholly under the wider box. Two boxes make 20
             // triangles, less 2 for that top.
             b.Box({0, 0, 0}, {1, 1, 1}, red);
             b.Box({0, 1, 0}, {2, 1, 2}, blue);
         },
         18},
        {"boxes side by side hide the faces they share",
         [&](MeshBuilder& b) {
             // The boxes meet at x = 0, where each loses one face: 20 - 4 = 16.
             b.Box({-0.5f, 0, 0}, {1, 1, 1}, red);
             b.Box({0.5f, 0, 0}, {1, 1, 1}, blue);
         },
         16},
        {"a pane set into a wall loses only its back",
         [&](MeshBuilder& b) {
             // The wall's face is at z = -0.5 and the pane runs from -0.56 to -0.48, so only its
             // back lies inside the wall. Its sides cross the surface and stay.
             b.Box({0, 0, 0}, {4, 2, 1}, red);
             b.Box({0, 0.5f, -0.52f}, {1, 1, 0.08f}, blue);
         },
         18},
        {"a turned box inside another goes whole",
         [&](MeshBuilder& b) {
             // The small box is turned by 30 degrees, so its faces are not parallel to those
             // around it. All 10 of its triangles go.
             b.Box({0, 0, 0}, {3, 3, 3}, red);
             b.TurnedBox({0, 0.5f, 0}, {1, 1, 1}, 30.0f, blue);
         },
         10},
        {"a top only partly covered stays",
         [&](MeshBuilder& b) {
             // Faces are kept or dropped whole and not cut, so a half-hidden top still counts its
             // 2 triangles.
             b.Box({0, 0, 0}, {2, 1, 2}, red);
             b.Box({0, 1, 0}, {1, 1, 1}, blue);
         },
         20},
        {"boxes meeting at an edge keep every face",
         [&](MeshBuilder& b) {
             // The boxes share just the vertical line at x = 0.5, z = 0.5. Touching there covers
             // no face.
             b.Box({0, 0, 0}, {1, 1, 1}, red);
             b.Box({1, 0, 1}, {1, 1, 1}, blue);
         },
         20},
        {"a cylinder inside a box goes",
         [&](MeshBuilder& b) {
             b.Box({0, 0, 0}, {2, 2, 2}, red);
             b.Cylinder({0, 0.5f, 0}, 0.5f, 0.5f, 6, blue);
         },
         10},
        {"a box inside a cylinder goes",
         [&](MeshBuilder& b) {
             // The 8-sided cylinder keeps 16 side triangles and 8 for its top, and the box inside
             // adds nothing.
             b.Cylinder({0, 0, 0}, 2, 2, 8, red);
             b.Box({0, 0.5f, 0}, {1, 1, 1}, blue);
         },
         24},
        {"a trunk's top inside a cone goes, its sides out of the cone stay",
         [&](MeshBuilder& b) {
             // The trunk reaches y = 0.7 and the cone starts at 0.5. The trunk keeps its 10 side
             // triangles, loses the 5 of its top, and the cone adds 6.
             b.Cylinder({0, 0, 0}, 0.15f, 0.7f, 5, red);
             b.Cone({0, 0.5f, 0}, 0.8f, 1.1f, 6, blue);
         },
         16},
        {"a box in a ball goes",
         [&](MeshBuilder& b) {
             // A ball of 4 rings and 8 segments has 8 triangles in each end ring and 16 in each of
             // the two between: 48. Unlike a box, it keeps its underside.
             b.Ball({0, 0, 0}, 2, 4, 8, red);
             b.Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, blue);
         },
         48},
        {"a cone pointing down keeps its sides and buries what lies in it",
         [&](MeshBuilder& b) {
             // With a lower radius of 0 each side narrows to a single triangle, giving 8 plus 8
             // for the top. At y = 1 the radius is about 1, far more than the small box needs.
             b.Frustum({0, 0, 0}, 0.0f, 2.0f, 2.0f, 8, red);
             b.Box({0, 1.0f, 0}, {0.2f, 0.2f, 0.2f}, blue);
         },
         16},
        {"a flat shape keeps only its faces with area and buries nothing",
         [&](MeshBuilder& b) {
             // The plate has no height, so its four sides have no area and go, leaving 2 triangles
             // for its top. The box beneath keeps all 10, although the plate covers its top.
             b.Box({0, 0, 0}, {2, 2, 2}, red);
             b.Box({0, 2, 0}, {2.5f, 0.0f, 2.5f}, blue);
         },
         12},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        MeshBuilder builder(mesh);
        c.build(builder);
        // Has to run after all shapes are in, since a face can be hidden by a shape added later,
        // as in the first case.
        builder.RemoveBuriedFaces();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mesh.triangleCount(), c.triangles);
        ExpectOutwardWinding(mesh);
        // The dropped faces' corners go with them.
        std::vector<bool> used(mesh.vertices.size(), false);
        // Marks each vertex that a triangle still refers to. Indices must have been renumbered to
        // match the shortened vertex list; at() throws if one points past its end.
        for (const std::uint32_t index : mesh.indices) used.at(index) = true;
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    }
}

TEST(BuildingModelsTest, EveryBuildingFitsItsLotAndGrowsWithEachStage) {
    MeshLibrary library;
    for (std::string_view name : BuildingModels::names()) {
        // Reset for each building, so stage 0 needs at least one triangle and each later stage
        // strictly more than the one before.
        std::size_t previous = 0;
        for (int stage = 0; stage < BuildingModels::kStageCount; ++stage) {
            const Mesh& mesh = library.Get(BuildingMesh(name, stage));
            SCOPED_TRACE(BuildingMesh(name, stage));
            EXPECT_GT(mesh.triangleCount(), previous) << "a stage adds to the one below";
            previous = mesh.triangleCount();
            for (const MeshVertex& vertex : mesh.vertices) {
                // The lot reaches 3 units from its centre along x and z, and nothing may sink
                // below the ground at y = 0.
                EXPECT_LE(std::abs(vertex.position.x), 3.0f);
                EXPECT_LE(std::abs(vertex.position.z), 3.0f);
                EXPECT_GE(vertex.position.y, 0.0f);
            }
            ExpectOutwardWinding(mesh);
        }
        // Stages past the last one show the richest model.
        EXPECT_EQ(library.Get(BuildingMesh(name, 9)).vertices.size(),
                  library.Get(BuildingMesh(name, BuildingModels::kStageCount - 1)).vertices.size());
    }
}

TEST(BuildingModelsTest, EachBuildingHasItsOwnSilhouette) {
    MeshLibrary library;
    // Holds the vertex positions of each building's first stage as one flat list. Colours are left
    // out, so a recoloured copy of another building is caught, but the lists must match exactly to
    // count as equal.
    std::set<std::vector<float>> shapes;
    for (std::string_view name : BuildingModels::names()) {
        std::vector<float> shape;
        for (const MeshVertex& vertex : library.Get(BuildingMesh(name, 0)).vertices)
            shape.insert(shape.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
        EXPECT_TRUE(shapes.insert(shape).second) << name << " looks like another building";
    }
    EXPECT_EQ(BuildingModels::names().size(), 24u);  // the 23 shops and the tourist wharf
}

TEST(MeshLibraryTest, TownPiecesHaveModelsAndUnknownNamesGetALoggedBox) {
    MeshLibrary library;
    // Capturing has to start before the first unknown name is asked for, or its log line would be
    // missed.
    engine::LogCapture log;
    // Unknown names share one box, so comparing addresses is enough to tell whether a name was
    // recognised. The reference is kept across the later lookups and must stay valid while the
    // library fills.
    const Mesh& box = library.Get("no-such-model");
    for (const char* name : {"ground",
                             "ground/wedge",
                             "beach",
                             "beach/corner",
                             "quay",
                             "junction",
                             "junction/wedge",
                             "street",
                             "lot",
                             "water",
                             "pier",
                             "berth",
                             "track",
                             "station",
                             "tree",
                             "boat",
                             "takeout_boat",
                             "takeout_box",
                             "train",
                             "balloon",
                             "shopper",
                             "shopper/3",
                             "shopper/12",
                             "shopper/5/far",
                             "marker",
                             "marker/canBuild",
                             "marker/cannotBuild"}) {
        // Any address other than the box's means the name was understood.
        EXPECT_NE(&library.Get(name), &box) << name;
    }
    for (const char* name : {"building/MiscShop", "building/MiscShop/x", "building/Nowhere/1", "shopper/-1",
                             "shopper/", "shopper/far", "shopper/x/far", "marker/other"}) {
        // A missing or non-numeric stage, an unknown building, a negative or absent variant and an
        // unknown marker kind all end at the same box.
        EXPECT_EQ(&library.Get(name), &box) << name;
    }
    library.Get("no-such-model");  // asked again: no second line
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("no-such-model") != std::string::npos; }),
              1);
    // One line for "no-such-model" and one for each of the 8 malformed names. The known names
    // above must therefore log nothing.
    EXPECT_EQ(lines.size(), 9u);
}

TEST(MeshLibraryTest, ShopperVariantsDifferAndWaterAloneSwells) {
    MeshLibrary library;
    // The first vertex has to carry a colour that depends on the variant, here and in the
    // comparison of coarse and fine models.
    EXPECT_NE(library.Get("shopper/0").vertices.front().color,
              library.Get("shopper/1").vertices.front().color);
    for (const MeshVertex& vertex : library.Get("water").vertices) EXPECT_EQ(vertex.wave, 1.0f);
    for (const MeshVertex& vertex : library.Get("ground").vertices) EXPECT_EQ(vertex.wave, 0.0f);
}

// Shoppers are the town's most numerous models: each stays within a small budget of
// triangles, and its coarse model, fewer still, keeps its outline.
TEST(MeshLibraryTest, ShoppersAreCheapAndTheirCoarseModelsKeepTheOutline) {
    MeshLibrary library;
    auto extent = [](const Mesh& mesh) {
        // The corners start far outside any model in the wrong direction, so the first vertex
        // replaces both.
        Vector3 low(1e9f), high(-1e9f);
        for (const MeshVertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        return std::pair(low, high);
    };
    for (int variant = 0; variant < MeshLibrary::kShopperVariants; ++variant) {
        const std::string name = "shopper/" + std::to_string(variant);
        SCOPED_TRACE(name);
        const Mesh& fine = library.Get(name);
        const Mesh& coarse = library.Get(name + std::string(MeshLibrary::kCoarse));
        EXPECT_LE(fine.triangleCount(), 54u);
        EXPECT_LE(coarse.triangleCount(), 46u);
        EXPECT_LT(coarse.triangleCount(), fine.triangleCount());
        // Exact equality of both corners: the coarse model may drop detail inside the outline but
        // not the vertices that reach furthest, or the shopper would change size when the models
        // are swapped.
        EXPECT_EQ(extent(coarse), extent(fine));
        EXPECT_EQ(coarse.vertices.front().color, fine.vertices.front().color);
        ExpectOutwardWinding(coarse);
    }
}

}  // namespace
}  // namespace harbour::art
