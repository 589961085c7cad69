/*
 * Fits an overlay canvas to the screen, finds the outermost canvases and routes screen points
 * through the right camera. Refresh derives the root's size from scaleFactor and does nothing
 * while the layout already matches. The outermost list is cached against two change counters.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace harbour::engine {

float Canvas::scaleFactor() const {
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) return 1.0f;
    // Blend in log space so that halving one side and doubling the other cancels out.
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // For a 1000 x 1000 reference on a 2000 x 500 screen the logs are 1 and -1: a match of 0 gives
    // scale 2, and 0.5 gives exp2(0) = 1.
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

std::span<Canvas* const> Canvas::outer() {
    // Both counters must match, since either a canvas change or a reparenting can alter the
    // nesting. The returned span views outer_, so a later rebuild can invalidate it.
    if (outerCanvasChanges_ == changes() && outerParentChanges_ == Transform::parentChanges()) return outer_;
    outer_.clear();
    for (Canvas* canvas : active()) {
        bool nested = false;
        // The walk covers the whole ancestor chain, because plain objects may sit between two
        // canvases.
        for (const Transform* at = canvas->transform()->parent(); at != nullptr && !nested; at = at->parent())
            nested = at->gameObject()->GetComponent<Canvas>() != nullptr;
        if (!nested) outer_.push_back(canvas);
    }
    outerCanvasChanges_ = changes();
    outerParentChanges_ = Transform::parentChanges();
    return outer_;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Canvas::Refresh() {
    RectTransform* root = rectTransform();
    if (root == nullptr || root->parent() != nullptr || renderMode != RenderMode::ScreenSpaceOverlay) return;
    const float scale = scaleFactor();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Size times scale equals the screen again, so with the centred pivot at the screen's middle
    // the rectangle's lower left corner lands on (0, 0).
    const Vector2 size = screen / scale;
    const Vector3 position{screen * 0.5f, 0.0f};
    if (root->sizeDelta == size && root->pivot == Vector2(0.5f) && root->localPosition() == position &&
        root->localScale() == Vector3(scale))
        return;
    // Taken before the pivot and size change, since re-anchoring the children needs both the old
    // and the new rectangle.
    const Rect before = root->rect();
    root->pivot = Vector2(0.5f);
    root->sizeDelta = size;
    root->SetLocalPosition(position);
    root->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    root->SetLocalScale(Vector3(scale));
    root->KeepChildrenAnchored(before, root->rect());
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                Vector2& local) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        return rect.ScreenPointToLocalPoint(screen, nullptr, local);
    return worldCamera != nullptr && rect.ScreenPointToLocalPoint(screen, worldCamera, local);
}

}  // namespace harbour::engine
