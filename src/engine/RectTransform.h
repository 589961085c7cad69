#pragma once

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/Transform.h"

namespace harbour::engine {

class Camera;

// The Transform of an interface element: a rectangle laid out in its parent's rectangle.
// Create it with scene.CreateGameObject<RectTransform>(name, parent).
//
// The anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right); the
// element's size is the anchors' span plus sizeDelta; the pivot is the point of the element
// (as a fraction of its size) that sits at its local position. anchoredPosition is the pivot's
// offset from the anchor reference point (the anchors blended by the pivot). The root of a
// screen-space Canvas covers the screen, so world positions under it are screen pixels.
//
// The local position is the one truth (tweens move it); anchoredPosition is read from it. When
// the screen changes, the canvas moves every element to keep its anchored position; changing
// an element's own size or anchors moves nothing below it.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle in this element's own space (the pivot at the origin).
    Rect rect() const;
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Lays the element out anew by anchors, pivot, size and anchored position; unlike setting the
    // fields, this keeps the anchored positions of the elements below, as a screen change does.
    void Relayout(Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot, Vector2 newSizeDelta,
                  Vector2 anchoredPosition);

    // World corners: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The point of this element's plane under a screen point, in its own space. With no camera
    // (a screen-space overlay) the screen point is a world point looked at along +z; with one,
    // the camera's ray through it is used. False when the plane is edge-on to the view or
    // behind the camera, or the element is scaled to nothing.
    bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;

private:
    friend class Canvas;
    // The parent's rectangle in the parent's space; an empty one at the origin when the parent
    // is not a RectTransform.
    Rect parentRect() const;
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Keeps the anchored positions of the elements below when this one's rectangle changes
    // from `before` to `after`.
    void KeepChildrenAnchored(const Rect& before, const Rect& after);
};

}  // namespace harbour::engine
