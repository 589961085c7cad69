/*
 * Converts between world space, camera space and screen pixels for an orthographic view, and
 * builds the matrix for the same view. Both directions share halfExtents, so a point sent to the
 * screen and back returns to its place.
 */
#include "engine/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace harbour::engine {

// Null also when the tagged object carries no Camera.
Camera* Camera::main(const Scene& scene) {
    GameObject* object = scene.FindWithTag(kMainCameraTag);
    return object != nullptr ? object->GetComponent<Camera>() : nullptr;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector2 Camera::halfExtents() const {
    return {orthographicSize * aspect(), orthographicSize};
}

Vector3 Camera::ToView(const Vector3& world) const {
    const Transform* at = transform();
    return glm::inverse(at->rotation()) * (world - at->position());
}

Vector3 Camera::FromView(const Vector3& view) const {
    const Transform* at = transform();
    return at->position() + at->rotation() * view;
}

// With orthographicSize 5 and a screen 1000 pixels high, a point 2.5 units above the view's centre
// gives (0.5 + 1) * 0.5 * 1000 = 750.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 view = ToView(world);
    const Vector2 half = halfExtents();
    return {(view.x / half.x + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (view.y / half.y + 1.0f) * 0.5f * static_cast<float>(Screen::height()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 half = halfExtents();
    const Vector3 view{(screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f) * half.x,
                       (screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f) * half.y, screen.z};
    return FromView(view);
}

// Without perspective all rays run parallel; the screen point moves only the origin.
Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform()->forward()};
}

glm::mat4 Camera::viewProjectionMatrix() const {
    const Transform* at = transform();
    const glm::mat4 view =
        glm::mat4_cast(glm::inverse(at->rotation())) * glm::translate(glm::mat4(1.0f), -at->position());
    const Vector2 half = halfExtents();
    const float depth = farClipPlane - nearClipPlane;
    glm::mat4 projection(1.0f);
    projection[0][0] = 1.0f / half.x;
    projection[1][1] = 1.0f / half.y;
    // Positive because camera space has z forward. With planes at 1 and 3, the scale is 1 and the
    // offset -2, so z = 1 maps to -1 and z = 3 to 1.
    projection[2][2] = 2.0f / depth;
    projection[3][2] = -(farClipPlane + nearClipPlane) / depth;
    return projection * view;
}

}  // namespace harbour::engine
