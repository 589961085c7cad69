#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/models/BuildingModels.h"
#include "art/models/MeshBuilder.h"
#include "art/models/MeshLibrary.h"
#include "render/SharedCorners.h"

namespace harbour::render {
namespace {

using engine::Vector3;

// Whether `shared` draws every triangle of `mesh` in order at the same places with the same
// winding, its last corner carrying the triangle's own normal and colour.
::testing::AssertionResult DrawsTheSameFlat(const art::Mesh& mesh, const art::Mesh& shared) {
    if (shared.indices.size() != mesh.indices.size())
        return ::testing::AssertionFailure()
               << shared.indices.size() << " indices for " << mesh.indices.size();
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const art::MeshVertex* was[3];
        const art::MeshVertex* now[3];
        for (std::size_t k = 0; k < 3; ++k) {
            was[k] = &mesh.vertices[mesh.indices[t + k]];
            now[k] = &shared.vertices[shared.indices[t + k]];
        }
        bool turned = false;
        for (std::size_t r = 0; r < 3 && !turned; ++r)
            turned = now[0]->position == was[r]->position && now[1]->position == was[(r + 1) % 3]->position &&
                     now[2]->position == was[(r + 2) % 3]->position;
        if (!turned) return ::testing::AssertionFailure() << "triangle " << t / 3 << " moved or turned over";
        if (now[2]->normal != was[2]->normal || now[2]->color != was[2]->color ||
            now[2]->wave != was[2]->wave)
            return ::testing::AssertionFailure()
                   << "triangle " << t / 3 << " lost its face's normal or colour";
    }
    return ::testing::AssertionSuccess();
}

TEST(SharedCornersTest, ShapesDrawTheSameWithFewerCorners) {
    struct Case {
        std::string name;
        std::function<void(art::MeshBuilder&)> build;
        std::size_t atMost;  // corners after sharing
    };
    const Vector3 red{1, 0, 0}, blue{0, 0, 1};
    const Case cases[] = {
        // Five faces meeting at eight places, each needing a last corner of its own.
        {"box",
         [&](art::MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 1, 1}, red);
         },
         12},
        // Six sides around one tip: a corner at each of the seven places and one more.
        {"cone",
         [&](art::MeshBuilder& b) {
             b.Cone({0, 0, 0}, 1, 2, 6, red);
         },
         8},
        {"cylinder",
         [&](art::MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 1, 2, 8, red);
         },
         20},
        // A second box on the first one's top, in another colour: its corners there are shared
        // only where its own faces can take them.
        {"stack",
         [&](art::MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 1, 1}, red);
             b.Box({0, 1, 0}, {1, 1, 1}, blue);
         },
         22},
    };
    for (const Case& c : cases) {
        art::Mesh mesh;
        art::MeshBuilder builder(mesh);
        c.build(builder);
        const art::Mesh shared = ShareCorners(mesh);
        EXPECT_TRUE(DrawsTheSameFlat(mesh, shared)) << c.name;
        EXPECT_LE(shared.vertices.size(), c.atMost) << c.name << " had " << mesh.vertices.size();
    }
}

TEST(SharedCornersTest, TheTownsModelsDrawTheSame) {
    art::MeshLibrary library;
    std::vector<std::string> names = {"tree", "shopper/1", "train", "balloon", "berth", "marker/cannotBuild"};
    for (const std::string_view building : art::BuildingModels::names())
        names.push_back("building/" + std::string(building) + "/" +
                        std::to_string(art::BuildingModels::kStageCount - 1));
    for (const std::string& name : names) {
        const art::Mesh& mesh = library.Get(name);
        const art::Mesh shared = ShareCorners(mesh);
        EXPECT_TRUE(DrawsTheSameFlat(mesh, shared)) << name;
        EXPECT_LT(shared.vertices.size(), mesh.vertices.size()) << name;
    }
    EXPECT_TRUE(ShareCorners(art::Mesh{}).vertices.empty());
}

}  // namespace
}  // namespace harbour::render
