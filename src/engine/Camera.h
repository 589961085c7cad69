#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace harbour::engine {

class Scene;

// An orthographic camera. It looks along its Transform's forward axis with up as the screen's
// up; the Transform's scale is ignored. The view is 2 x orthographicSize world units high and
// as wide as the screen's aspect asks. Screen points are pixels from the bottom-left corner
// with y up (as Input's); their z is the distance in front of the camera in world units.
class Camera : public Component {
public:
    // The tag that marks the scene's main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Half the view height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.35f, 0.65f, 0.85f, 1.0f};

    // The camera of the first active object tagged kMainCameraTag, or null.
    static Camera* main(const Scene& scene);

    // Width over height of the screen.
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray through a screen point, starting on the near plane and running along forward.
    Ray ScreenPointToRay(const Vector2& screen) const;

    // World space to OpenGL clip space (x, y and z in -1..1 inside the view; z grows with
    // distance, near plane at -1).
    glm::mat4 viewProjectionMatrix() const;

private:
    // World point to camera space: x right, y up, z forward.
    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;
    Vector2 halfExtents() const;
};

}  // namespace harbour::engine
