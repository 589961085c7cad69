/*
 * Works out an interface element's rectangle from its parent's on demand, going up the chain of
 * RectTransforms, and converts between the stored local position and the anchored one. No
 * rectangle is cached, so changing a field changes the next result at once. Code that must move
 * the elements below therefore takes the rectangle before and after a change and hands both down
 * the tree. Picking goes the other way, from a screen point through a ray to the element's own
 * plane.
 */
#include "engine/RectTransform.h"

#include <cmath>

#include "engine/Camera.h"

namespace harbour::engine {

Rect RectTransform::parentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // With a parent 200 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 200 * 1 - 20 =
    // 180. A pivot of 0.5 then puts the left edge at -90.
    const Vector2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 low = -pivot * size;
    return {low.x, low.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.min() + parent.size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference(parentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 at = AnchorReference(parentRect()) + value;
    SetLocalPosition({at.x, at.y, localPosition().z});
}

void RectTransform::Relayout(Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot,
                             Vector2 newSizeDelta, Vector2 anchoredPosition) {
    // Must be read before the fields change, as the old rectangle cannot be recovered afterwards.
    const Rect before = rect();
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    // Runs after the fields are set, because the reference point depends on the new anchors and
    // pivot.
    SetAnchoredPosition(anchoredPosition);
    KeepChildrenAnchored(before, rect());
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect area = rect();
    corners[0] = TransformPoint({area.x, area.y, 0.0f});
    corners[1] = TransformPoint({area.x, area.y + area.height, 0.0f});
    corners[2] = TransformPoint({area.x + area.width, area.y + area.height, 0.0f});
    corners[3] = TransformPoint({area.x + area.width, area.y, 0.0f});
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
    const Vector3 scale = lossyScale();
    // An element with no extent on an axis has no inverse mapping to its own space.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Ray ray{{screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f}};
    if (camera != nullptr) ray = camera->ScreenPointToRay(screen);
    const Vector3 normal = rotation() * Vector3(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(normal, ray.direction);
    // Written as a negated comparison so that a NaN is refused along with an edge-on plane.
    if (!(std::abs(facing) > 1e-6f)) return false;
    const float distance = glm::dot(position() - ray.origin, normal) / facing;
    // A camera sees only what lies in front of it; an overlay's line runs both ways.
    if (camera != nullptr && distance < 0.0f) return false;
    const Vector3 point = InverseTransformPoint(ray.GetPoint(distance));
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    local = Vector2(point);
    return true;
}

void RectTransform::KeepChildrenAnchored(const Rect& before, const Rect& after) {
    for (Transform* child : children()) {
        auto* element = dynamic_cast<RectTransform*>(child);
        if (element == nullptr) continue;
        // If the parent, pivot 0.5, grows from 100 to 200 wide, a child anchored at 1 has its
        // reference move from 50 to 100, so a child at 40 goes to 90.
        const Vector2 anchored = Vector2(element->localPosition()) - element->AnchorReference(before);
        const Vector2 at = element->AnchorReference(after) + anchored;
        element->SetLocalPosition({at.x, at.y, element->localPosition().z});
        // The child's fields are unchanged, so its old and new rectangles both follow from the
        // parent's. One with a fixed size gets two equal rectangles.
        element->KeepChildrenAnchored(element->RectIn(before), element->RectIn(after));
    }
}

}  // namespace harbour::engine
