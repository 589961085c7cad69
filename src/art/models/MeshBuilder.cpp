/*
 * Builds flat shaded models out of simple convex shapes and can then drop the triangles hidden
 * inside them. Each shape splits into triangles and quads that end in Face, which appends vertices
 * and indices to the mesh and one bounding plane to planes_. EndSolid then records the run of
 * planes a shape has added as one solid. RemoveBuriedFaces tests triangles against those solids,
 * so it belongs after the last shape: a later shape can hide faces of an earlier one.
 */
#include "art/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace harbour::art {

namespace {

using engine::Vector3;

// Rotates about the vertical axis and leaves y alone. At 90 degrees (cosYaw 0, sinYaw 1) the
// vector (0, 0, 1) becomes (1, 0, 0).
Vector3 Turn(const Vector3& v, float cosYaw, float sinYaw) {
    // A positive yaw turns +z toward +x, as the engine's Transform does.
    return {v.x * cosYaw + v.z * sinYaw, v.y, -v.x * sinYaw + v.z * cosYaw};
}

// Angle in radians of corner `index` on a polygon of `sides` corners: corner 1 of 4 lies at pi /
// 2. The index may equal `sides`, which closes the loop at a full turn.
float Angle(int index, int sides) {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(sides);
}

}  // namespace

// Corners must go round the outline of a flat, convex polygon, in either direction: `inside`, a
// point behind the face, settles which way is outward. Exactly one plane is pushed per call, even
// for a degenerate face, so a shape's planes stay one unbroken run.
void MeshBuilder::Face(const Vector3* corners, int count, const Vector3& inside, const Vector3& color,
                       float wave) {
    // Only the first three corners set the normal, so they must not lie on one line even when the
    // face has a fourth.
    Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = glm::length(normal);
    // Written as a negated comparison so that a NaN length also ends up here and is never divided
    // by.
    if (!(length > 1e-9f)) {
        // Degenerate: nothing to see, and its shape is open there, so the shape buries nothing
        // (a plane that has no point on its inner side).
        planes_.push_back({Vector3(0.0f), -1.0f});
        return;
    }
    normal /= length;
    Vector3 center(0.0f);
    for (int i = 0; i < count; ++i) center += corners[i];
    // Flips when the normal points back toward `inside`. For a 2 x 2 x 2 box on the origin, the
    // top's corners give (0, -1, 0); the face centre minus `inside` is (0, 1, 0), the dot product
    // is -1, and the normal becomes (0, 1, 0).
    const bool flip = glm::dot(normal, center / static_cast<float>(count) - inside) < 0.0f;
    if (flip) normal = -normal;
    // A point p is on the inner side when dot(normal, p) <= offset; the top of that box stores
    // offset 2.
    planes_.push_back({normal, glm::dot(normal, corners[0])});
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i < count; ++i) mesh_.vertices.push_back({corners[i], normal, color, wave});
    // A fan over the corners, wound so that cross(b - a, c - a) points outward.
    for (int i = 1; i + 1 < count; ++i) {
        // Four corners give the triangles 0 1 2 and 0 2 3, or 0 2 1 and 0 3 2 when flipped.
        const auto b = first + static_cast<std::uint32_t>(i);
        const auto c = b + 1;
        mesh_.indices.insert(mesh_.indices.end(), {first, flip ? c : b, flip ? b : c});
    }
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                           const Vector3& color, float wave) {
    const Vector3 corners[3] = {a, b, c};
    Face(corners, 3, inside, color, wave);
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Vector3& inside, const Vector3& color, float wave) {
    const Vector3 corners[4] = {a, b, c, d};
    Face(corners, 4, inside, color, wave);
}

void MeshBuilder::Box(const Vector3& base, const Vector3& size, const Vector3& color) {
    TurnedBox(base, size, 0.0f, color);
}

// `base` is the middle of the underside, and the yaw turns the box about the vertical line through
// it. Five faces are drawn; the underside exists only as the plane that EndSolid adds.
void MeshBuilder::TurnedBox(const Vector3& base, const Vector3& size, float yawDegrees,
                            const Vector3& color) {
    const float yaw = glm::radians(yawDegrees);
    const float cosYaw = std::cos(yaw);
    const float sinYaw = std::sin(yaw);
    // Half extents in x and z but the full height in y, because corners take sx and sz as -1 or 1
    // and sy as 0 or 1.
    const Vector3 h{size.x * 0.5f, size.y, size.z * 0.5f};
    auto corner = [&](float sx, float sy, float sz) {
        return base + Turn({sx * h.x, sy * h.y, sz * h.z}, cosYaw, sinYaw);
    };
    // Must be read before the first face, since it marks where this solid's planes begin.
    const std::size_t first = planes_.size();
    const Vector3 inside = base + Vector3(0.0f, size.y * 0.5f, 0.0f);
    const Vector3 p000 = corner(-1, 0, -1), p100 = corner(1, 0, -1), p110 = corner(1, 1, -1),
                  p010 = corner(-1, 1, -1), p001 = corner(-1, 0, 1), p101 = corner(1, 0, 1),
                  p111 = corner(1, 1, 1), p011 = corner(-1, 1, 1);
    Quad(p010, p110, p111, p011, inside, color);  // top
    Quad(p000, p100, p110, p010, inside, color);  // front (-z)
    Quad(p001, p101, p111, p011, inside, color);  // back (+z)
    Quad(p000, p001, p011, p010, inside, color);  // left
    Quad(p100, p101, p111, p110, inside, color);  // right
    EndSolid(first, base.y);
}

// Shared body of Cylinder, Cone and Frustum: a zero radius at either end turns that end into a
// point. Corners lie on the radius, starting at +z, so the flat sides run slightly inside the true
// circle. The underside is not drawn.
void MeshBuilder::Ring(const Vector3& base, float bottomRadius, float topRadius, float height, int sides,
                       const Vector3& color) {
    sides = std::max(sides, 3);
    const std::size_t first = planes_.size();
    const Vector3 inside = base + Vector3(0.0f, height * 0.5f, 0.0f);
    const Vector3 top = base + Vector3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = Angle(i, sides);
        const float a1 = Angle(i + 1, sides);
        const Vector3 d0{std::sin(a0), 0.0f, std::cos(a0)};
        const Vector3 d1{std::sin(a1), 0.0f, std::cos(a1)};
        const Vector3 b0 = base + d0 * bottomRadius, b1 = base + d1 * bottomRadius;
        const Vector3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
        if (topRadius > 0.0f) {
            // A cone pointing down has triangles for sides: a quad with two equal corners has no
            // normal of its own.
            if (bottomRadius > 0.0f) {
                Quad(b0, b1, t1, t0, inside, color);
            } else {
                Triangle(base, t1, t0, inside, color);
            }
            // The top cap is built as one wedge per side, so its plane is stored once per side;
            // the repeats do not change the inside test.
            Triangle(top, t0, t1, inside, color);
        } else {
            Triangle(b0, b1, top, inside, color);
        }
    }
    EndSolid(first, base.y);
}

void MeshBuilder::Cylinder(const Vector3& base, float radius, float height, int sides, const Vector3& color) {
    Ring(base, radius, radius, height, sides, color);
}

void MeshBuilder::Cone(const Vector3& base, float radius, float height, int sides, const Vector3& color) {
    Ring(base, radius, 0.0f, height, sides, color);
}

void MeshBuilder::Frustum(const Vector3& base, float bottomRadius, float topRadius, float height, int sides,
                          const Vector3& color) {
    Ring(base, bottomRadius, topRadius, height, sides, color);
}

// `center` is the middle of the cylinder, not its underside. Axis 0 lies along x, any other value
// along z. Both ends are capped and the sides go all the way round, so the drawn faces close the
// solid and no bottom plane is needed.
void MeshBuilder::LyingCylinder(const Vector3& center, float radius, float length, int axis, int sides,
                                const Vector3& color) {
    sides = std::max(sides, 3);
    const Vector3 along = axis == 0 ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    const Vector3 side = axis == 0 ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
    const Vector3 up{0, 1, 0};
    const Vector3 e0 = center - along * (length * 0.5f);
    const Vector3 e1 = center + along * (length * 0.5f);
    const std::size_t first = planes_.size();
    for (int i = 0; i < sides; ++i) {
        const float a0 = Angle(i, sides);
        const float a1 = Angle(i + 1, sides);
        const Vector3 r0 = (side * std::cos(a0) + up * std::sin(a0)) * radius;
        const Vector3 r1 = (side * std::cos(a1) + up * std::sin(a1)) * radius;
        Quad(e0 + r0, e1 + r0, e1 + r1, e0 + r1, center, color);
        Triangle(e0, e0 + r0, e0 + r1, center, color);
        Triangle(e1, e1 + r0, e1 + r1, center, color);
    }
    EndSolid(first);
}

// The ridge runs along x at full height, with slopes toward -z and +z and upright gables at both x
// ends. A size of (4, 2, 3) puts the ridge from (-2, 2, 0) to (2, 2, 0) above the base.
void MeshBuilder::GableRoof(const Vector3& base, const Vector3& size, const Vector3& color) {
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    const std::size_t first = planes_.size();
    // Any point strictly within the roof would do; 0.3 of the height on the middle axis is below
    // the ridge and above the base.
    const Vector3 inside = base + Vector3(0.0f, size.y * 0.3f, 0.0f);
    const Vector3 a = base + Vector3(-hx, 0, -hz), b = base + Vector3(hx, 0, -hz),
                  c = base + Vector3(hx, 0, hz), d = base + Vector3(-hx, 0, hz);
    const Vector3 r0 = base + Vector3(-hx, size.y, 0), r1 = base + Vector3(hx, size.y, 0);
    Quad(a, b, r1, r0, inside, color);
    Quad(d, c, r1, r0, inside, color);
    Triangle(a, d, r0, inside, color);
    Triangle(b, c, r1, inside, color);
    EndSolid(first, base.y);
}

// Four slopes meet in a single apex above the centre, so there is no ridge even on an oblong base.
void MeshBuilder::HipRoof(const Vector3& base, const Vector3& size, const Vector3& color) {
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    const std::size_t first = planes_.size();
    const Vector3 inside = base + Vector3(0.0f, size.y * 0.3f, 0.0f);
    const Vector3 a = base + Vector3(-hx, 0, -hz), b = base + Vector3(hx, 0, -hz),
                  c = base + Vector3(hx, 0, hz), d = base + Vector3(-hx, 0, hz);
    const Vector3 apex = base + Vector3(0, size.y, 0);
    Triangle(a, b, apex, inside, color);
    Triangle(b, c, apex, inside, color);
    Triangle(c, d, apex, inside, color);
    Triangle(d, a, apex, inside, color);
    EndSolid(first, base.y);
}

void MeshBuilder::Ball(const Vector3& center, float radius, int rings, int sides, const Vector3& color) {
    // With a single ring both of its edges would be poles; two rings give one fan of triangles at
    // the top and one at the bottom.
    rings = std::max(rings, 2);
    sides = std::max(sides, 3);
    const std::size_t first = planes_.size();
    auto point = [&](int ring, int side) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = Angle(side, sides);
        return center + Vector3(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                std::sin(polar) * std::cos(azimuth)) *
                            radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // At the top pole a and b coincide, and at the bottom pole c and d do. A quad starting
            // with two equal corners would have no normal, so Face would skip it and store the
            // plane that keeps the whole ball from burying anything.
            if (r == 0) {
                Triangle(a, c, d, center, color);
            } else if (r == rings - 1) {
                Triangle(a, b, d, center, color);
            } else {
                Quad(a, b, c, d, center, color);
            }
        }
    }
    EndSolid(first);
}

// A level sheet facing up, centred on `base`. It never calls EndSolid, so its planes belong to no
// solid and it hides nothing, though its own triangles can still be buried by solids.
void MeshBuilder::Grid(const Vector3& base, float width, float depth, int cellsX, int cellsZ,
                       const Vector3& color, float wave) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    // Any point under the sheet makes Face turn the normals upward.
    const Vector3 below = base - Vector3(0.0f, 1.0f, 0.0f);
    const float x0 = base.x - width * 0.5f;
    const float z0 = base.z - depth * 0.5f;
    const float dx = width / static_cast<float>(cellsX);
    const float dz = depth / static_cast<float>(cellsZ);
    for (int i = 0; i < cellsX; ++i) {
        for (int j = 0; j < cellsZ; ++j) {
            const float xa = x0 + dx * static_cast<float>(i), xb = xa + dx;
            const float za = z0 + dz * static_cast<float>(j), zb = za + dz;
            Quad({xa, base.y, za}, {xb, base.y, za}, {xb, base.y, zb}, {xa, base.y, zb}, below, color, wave);
        }
    }
}

void MeshBuilder::EndSolid(std::size_t first, float bottom) {
    // Keeps points with -y <= -bottom, that is y >= bottom: for bottom 2, y = 3 passes and y = 1
    // does not.
    planes_.push_back({{0.0f, -1.0f, 0.0f}, -bottom});
    EndSolid(first);
}

// Closes the half-open range from `first` to the current end of planes_, so no other shape may be
// added between reading `first` and this call.
void MeshBuilder::EndSolid(std::size_t first) {
    solids_.push_back({first, planes_.size()});
}

// True when the triangle lies in the solid and its visible side faces into it. Checking corners is
// enough because the solids are convex. A triangle that only several solids together cover is
// kept.
bool MeshBuilder::Buries(const Solid& solid, const Vector3* corners, const Vector3& normal) const {
    // How far a corner may stray outside and still count as on the shape's surface, and how far
    // in front of the triangle its inside is probed.
    constexpr float kSlack = 1e-4f;
    constexpr float kProbe = 1e-3f;
    auto within = [&](const Vector3& point, float margin) {
        for (std::size_t i = solid.first; i < solid.end; ++i)
            if (glm::dot(planes_[i].normal, point) > planes_[i].offset + margin) return false;
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!within(corners[i], kSlack)) return false;
    // The probe spares a solid's own faces, since it lands just outside them. For a box standing
    // on another's top at y = 2, the lower top probes y = 2.001, which is inside the upper box, so
    // it is buried if its corners are covered too.
    const Vector3 front = (corners[0] + corners[1] + corners[2]) / 3.0f + normal * kProbe;
    return within(front, -kSlack);
}

// Judges each triangle by itself, so a quad may lose one half. Survivors keep their order, and the
// mesh is rebuilt with only the vertices they use.
void MeshBuilder::RemoveBuriedFaces() {
    Mesh kept;
    // Maps old vertex numbers to new ones; UINT32_MAX means not copied yet, so corners shared
    // within a face are copied once.
    std::vector<std::uint32_t> renumbered(mesh_.vertices.size(), UINT32_MAX);
    for (std::size_t t = 0; t + 2 < mesh_.indices.size(); t += 3) {
        const Vector3 corners[3] = {mesh_.vertices[mesh_.indices[t]].position,
                                    mesh_.vertices[mesh_.indices[t + 1]].position,
                                    mesh_.vertices[mesh_.indices[t + 2]].position};
        // One vertex's normal is enough, as Face gives all corners of a face the same one.
        const Vector3& normal = mesh_.vertices[mesh_.indices[t]].normal;
        if (std::any_of(solids_.begin(), solids_.end(),
                        [&](const Solid& solid) { return Buries(solid, corners, normal); }))
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh_.indices[t + static_cast<std::size_t>(k)];
            if (renumbered[index] == UINT32_MAX) {
                renumbered[index] = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(mesh_.vertices[index]);
            }
            kept.indices.push_back(renumbered[index]);
        }
    }
    mesh_ = std::move(kept);
}

}  // namespace harbour::art
