/*
 * Rebuilds an indexed mesh with fewer vertices for flat shading, where only a triangle's last
 * corner decides its look. Triangles are taken in order, and each is rotated so that its last
 * corner is an existing vertex with the right face data, or a new one if there is none. The other
 * two corners reuse whatever vertex lies at their place. The result therefore depends on triangle
 * order.
 */
#include "render/SharedCorners.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace harbour::render {

namespace {

using Place = std::array<float, 3>;

// Places match only when the coordinates are exactly equal; there is no tolerance.
Place PlaceOf(const art::MeshVertex& vertex) {
    return {vertex.position.x, vertex.position.y, vertex.position.z};
}

bool SameFace(const art::MeshVertex& a, const art::MeshVertex& b) {
    return a.normal == b.normal && a.color == b.color && a.wave == b.wave;
}

}  // namespace

art::Mesh ShareCorners(const art::Mesh& mesh) {
    art::Mesh shared;
    // The shared corners at each place.
    std::map<Place, std::vector<std::uint32_t>> at;
    // Takes the look from `face` and only the position from `place`, and registers the vertex for
    // later triangles.
    auto add = [&](const art::MeshVertex& face, const art::MeshVertex& place) {
        const auto index = static_cast<std::uint32_t>(shared.vertices.size());
        art::MeshVertex vertex = face;
        vertex.position = place.position;
        shared.vertices.push_back(vertex);
        at[PlaceOf(place)].push_back(index);
        return index;
    };
    // One or two leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::array<const art::MeshVertex*, 3> corners = {&mesh.vertices[mesh.indices[t]],
                                                               &mesh.vertices[mesh.indices[t + 1]],
                                                               &mesh.vertices[mesh.indices[t + 2]]};
        const art::MeshVertex& face = *corners[2];
        // The turn (0 to 2) that puts a corner already carrying this face last, if one does.
        int turn = -1;
        std::uint32_t last = 0;
        // Turn r starts at corner r and ends at (r + 2) % 3, so turn 1 gives 1, 2, 0. Rotation
        // keeps the winding; a swap would flip it.
        for (int r = 0; r < 3 && turn < 0; ++r) {
            const auto found = at.find(PlaceOf(*corners[(r + 2) % 3]));
            if (found == at.end()) continue;
            for (const std::uint32_t index : found->second) {
                if (SameFace(shared.vertices[index], face)) {
                    turn = r;
                    last = index;
                    break;
                }
            }
        }
        if (turn < 0) {
            // A new corner for this face, at a place that has none yet if there is one.
            turn = 0;
            // Using an empty place avoids a second vertex where one already exists; if all three
            // are taken, turn 0 adds a duplicate.
            for (int r = 0; r < 3; ++r) {
                if (!at.contains(PlaceOf(*corners[(r + 2) % 3]))) {
                    turn = r;
                    break;
                }
            }
            last = add(face, *corners[(turn + 2) % 3]);
        }
        for (int k = 0; k < 2; ++k) {
            const art::MeshVertex& corner = *corners[(turn + k) % 3];
            const auto found = at.find(PlaceOf(corner));
            shared.indices.push_back(found != at.end() ? found->second.front() : add(face, corner));
        }
        shared.indices.push_back(last);
    }
    return shared;
}

}  // namespace harbour::render
