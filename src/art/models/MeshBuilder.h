#pragma once

#include <vector>

#include "art/models/Mesh.h"
#include "engine/Math.h"

namespace harbour::art {

// Builds low-poly models from boxes, cylinders, cones and the like. Every shape is placed by
// its centre of base (x, z centre, y bottom) unless said otherwise, and each face gets its own
// normal so the models look faceted. Upright shapes have no bottom face: the town is only
// ever seen from above.
class MeshBuilder {
public:
    using Vector3 = engine::Vector3;

    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    // An axis-aligned box standing on `base`.
    void Box(const Vector3& base, const Vector3& size, const Vector3& color);
    // A box turned by `yawDegrees` about the vertical axis through `base`.
    void TurnedBox(const Vector3& base, const Vector3& size, float yawDegrees, const Vector3& color);
    // An upright cylinder (a prism of `sides` faces) standing on `base`.
    void Cylinder(const Vector3& base, float radius, float height, int sides, const Vector3& color);
    // A cylinder lying along x or z (axis 0 or 2), centred on `center`.
    void LyingCylinder(const Vector3& center, float radius, float length, int axis, int sides,
                       const Vector3& color);
    // An upright cone (a pyramid when sides is 4) standing on `base`.
    void Cone(const Vector3& base, float radius, float height, int sides, const Vector3& color);
    // A frustum: a cylinder whose top radius differs from its bottom one.
    void Frustum(const Vector3& base, float bottomRadius, float topRadius, float height, int sides,
                 const Vector3& color);
    // A gabled roof over a size.x by size.z rectangle, ridge along x, rising size.y.
    void GableRoof(const Vector3& base, const Vector3& size, const Vector3& color);
    // A four-sided pyramid roof over a size.x by size.z rectangle.
    void HipRoof(const Vector3& base, const Vector3& size, const Vector3& color);
    // A low-poly ball centred on `center`.
    void Ball(const Vector3& center, float radius, int rings, int sides, const Vector3& color);
    // A flat horizontal grid, width by depth, of cellsX by cellsZ cells at height base.y whose
    // vertices follow the swell by `wave`.
    void Grid(const Vector3& base, float width, float depth, int cellsX, int cellsZ, const Vector3& color,
              float wave);

    // A triangle facing away from `inside` (a point within the convex shape it belongs to): its
    // corners are reordered so that cross(b - a, c - a) is its outward normal.
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                  const Vector3& color, float wave = 0.0f);
    // Two triangles a-b-c and a-c-d, facing away from `inside`.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& inside,
              const Vector3& color, float wave = 0.0f);

    // Drops the triangles buried in the model's shapes: a triangle that lies within a shape
    // (its surface included) and faces into it is hidden by that shape from every side above
    // the ground, as every shape is convex and lacks at most its bottom. Call once the model
    // is complete.
    void RemoveBuriedFaces();

private:
    // A plane bounding a shape: points p with dot(normal, p) <= offset are on its inner side.
    struct Plane {
        Vector3 normal;
        float offset;
    };
    // A shape built so far, as the planes planes_[first, end).
    struct Solid {
        std::size_t first;
        std::size_t end;
    };

    // Ends the shape whose faces' planes start at `first`, closing it at y = `bottom`.
    void EndSolid(std::size_t first, float bottom);
    // Ends a shape that is closed all round.
    void EndSolid(std::size_t first);
    bool Buries(const Solid& solid, const Vector3* corners, const Vector3& normal) const;

    // One flat convex face of `count` corners (in order around it), facing away from `inside`.
    void Face(const Vector3* corners, int count, const Vector3& inside, const Vector3& color, float wave);
    void Ring(const Vector3& base, float bottomRadius, float topRadius, float height, int sides,
              const Vector3& color);

    Mesh& mesh_;
    std::vector<Plane> planes_;
    std::vector<Solid> solids_;
};

}  // namespace harbour::art
