/*
 * Turns one frame of pointer input into callbacks on interface controls and world colliders.
 * Dispatch refreshes the root overlay canvases first, so that the hit tests see the current
 * layout, then runs Press and Release in the order the input happened. Press remembers at most one
 * target, a control or a collider, in static fields; Release takes it out, tests the point again
 * and clicks only when the same target is hit. The interface is tested before the world, and any
 * graphic hit there keeps the pointer from the colliders.
 */
#include "engine/PointerDispatcher.h"

#include <utility>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"

namespace harbour::engine {

namespace {

// `sortingOrder` means nothing until `graphic` is set. VisitUi therefore tests `graphic` for null
// first, which lets a canvas of order -5 win over the initial 0.
struct UiHit {
    Vector2 screen;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
};

// Depth first in drawing order, so a later hit on a canvas of the same order is on top.
void VisitUi(const Transform& at, const Canvas* canvas, UiHit& best) {
    GameObject& object = *at.gameObject();
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (auto* nested = dynamic_cast<const Canvas*>(component.get())) {
            // A disabled canvas draws nothing, so nothing below it catches the pointer.
            if (!nested->enabled()) return;
            // Canvases are looked for in a pass of their own, so a graphic listed before the
            // canvas on the same object is still judged by that canvas.
            canvas = nested;
        }
    }
    // An object under a canvas of another render mode is not tested itself, but the walk goes on
    // below it, where a nested canvas may be an overlay.
    if (canvas != nullptr && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->raycastTarget || !graphic->enabled()) continue;
            const RectTransform* rect = graphic->rectTransform();
            Vector2 local;
            if (rect == nullptr || !rect->ScreenPointToLocalPoint(best.screen, nullptr, local) ||
                !rect->rect().Contains(local))
                continue;
            // A tie goes to the graphic visited later. With hits of order 0, 0, 1, 0 in turn, the
            // second replaces the first, the third replaces the second, and the last is turned
            // down.
            if (best.graphic == nullptr || canvas->sortingOrder >= best.sortingOrder) {
                best.graphic = graphic;
                best.sortingOrder = canvas->sortingOrder;
            }
        }
    }
    // Children come after the object's own graphics and so lie on top of them. `canvas` is passed
    // by value, so a canvas found in one child does not apply to its siblings.
    for (const Transform* child : at.children()) VisitUi(*child, canvas, best);
}

// The control that a press on `graphic` goes to: the nearest enabled Selectable at or above it,
// or null when there is none or it is not interactable.
Selectable* ControlOf(const Graphic& graphic) {
    for (const Transform* at = graphic.transform(); at != nullptr; at = at->parent()) {
        auto* control = at->gameObject()->GetComponent<Selectable>();
        // An enabled control that is not interactable ends the walk, so a press on it does not
        // fall through to a control around it. A disabled one is passed over.
        if (control != nullptr && control->enabled()) return control->interactable ? control : nullptr;
    }
    return nullptr;
}

// The canvases of `scene` that no other canvas contains.
template <class F>
void ForEachOuterCanvas(const Scene& scene, F&& call) {
    // Starting from outer canvases only keeps nested ones from being visited twice, as VisitUi
    // reaches those from above.
    for (Canvas* canvas : Canvas::outer()) {
        const GameObject& object = *canvas->gameObject();
        if (&object.scene() == &scene && !object.destroyed()) call(*canvas);
    }
}

}  // namespace

void PointerDispatcher::Reset() {
    pressedControl_ = nullptr;
    pressedCollider_ = nullptr;
}

void PointerDispatcher::Dispatch(Scene& scene) {
    // Only an overlay canvas at the root follows the screen, and one at the root is never nested.
    for (Canvas* canvas : Canvas::active()) {
        if (canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        const GameObject& object = *canvas->gameObject();
        if (&object.scene() == &scene && !object.destroyed() && canvas->transform()->parent() == nullptr)
            canvas->Refresh();
    }
    // A press and a release can fall in one frame. When an older press ends and a new one begins,
    // Release has to run first or it would take the new target; for a quick tap, Press has to run
    // first so that Release finds what it set.
    const bool releaseFirst = Input::releasedBeforePress();
    if (Input::pointerUp() && releaseFirst) Release(scene);
    if (Input::pointerDown()) Press(scene);
    if (Input::pointerUp() && !releaseFirst) Release(scene);
}

Graphic* PointerDispatcher::RaycastUI(const Scene& scene, Vector2 screen) {
    UiHit best{screen};
    // `best` is carried from canvas to canvas, so sorting orders are compared across all of them.
    ForEachOuterCanvas(scene, [&best](Canvas& canvas) { VisitUi(*canvas.transform(), nullptr, best); });
    return best.graphic;
}

BoxCollider* PointerDispatcher::RaycastWorld(const Scene& scene, const Camera& camera, Vector2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    const float reach = camera.farClipPlane - camera.nearClipPlane;
    BoxCollider* nearest = nullptr;
    float nearestDistance = reach;
    for (BoxCollider* collider : BoxCollider::all()) {
        const GameObject& object = *collider->gameObject();
        float distance = 0.0f;
        // The first hit is taken without a comparison. Later ones must be strictly nearer, so of
        // two at the same distance the one listed earlier stays.
        if (collider->enabled && &object.scene() == &scene && object.activeInHierarchy() &&
            !object.destroyed() && collider->Raycast(ray, distance, reach) &&
            (nearest == nullptr || distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool PointerDispatcher::IsPointerOverUI(const Scene& scene) {
    return RaycastUI(scene, Input::pointerPosition()) != nullptr;
}

bool PointerDispatcher::IsPointerOverUI(const Scene& scene, int fingerId) {
    const Touch* touch = Input::FindTouch(fingerId);
    return touch != nullptr && RaycastUI(scene, touch->position) != nullptr;
}

void PointerDispatcher::Press(Scene& scene) {
    const Vector2 screen = Input::pointerPosition();
    const Graphic* hit = RaycastUI(scene, screen);
    // A graphic with no usable control still counts as a hit: nobody gets the press, and the world
    // behind it is not tried.
    pressedControl_ = hit != nullptr ? ControlOf(*hit) : nullptr;
    pressedCollider_ = nullptr;
    // Both fields are set before the callback, so a Forget made during OnPointerDown is not
    // overwritten afterwards.
    if (Selectable* control = pressedControl_) {
        Scene::Guarded(*control, "OnPointerDown", [control] { control->OnPointerDown(); });
    }
    if (hit == nullptr) {
        if (const Camera* camera = Camera::main(scene))
            pressedCollider_ = RaycastWorld(scene, *camera, screen);
    }
}

void PointerDispatcher::Release(Scene& scene) {
    const Vector2 screen = Input::pointerPosition();
    const Graphic* hit = RaycastUI(scene, screen);
    // Emptied before any callback runs, so the press is over whatever the callbacks do.
    Selectable* control = std::exchange(pressedControl_, nullptr);
    BoxCollider* collider = std::exchange(pressedCollider_, nullptr);

    if (control != nullptr) {
        const bool overSame = hit != nullptr && ControlOf(*hit) == control;
        Scene::Guarded(*control, "OnPointerUp", [control] { control->OnPointerUp(); });
        // OnPointerUp may have switched the control off, so its state is read again before the
        // click.
        if (overSame && control->isActiveAndEnabled() && control->interactable)
            Scene::Guarded(*control, "OnPointerClick", [control] { control->OnPointerClick(); });
    }

    if (collider == nullptr || hit != nullptr) return;
    const Camera* camera = Camera::main(scene);
    // The ray is cast afresh: a collider that has moved away since the press, or now has a nearer
    // one in front of it, gets no click.
    if (camera == nullptr || RaycastWorld(scene, *camera, screen) != collider) return;
    ClickCollider(*collider);
}

void PointerDispatcher::ClickCollider(BoxCollider& collider) {
    GameObject& object = *collider.gameObject();
    // The count is taken up front, so a behaviour added by a click handler does not get this same
    // click. The second test in the loop covers a list that has become shorter.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (behaviour != nullptr && behaviour->isActiveAndEnabled())
            Scene::Guarded(*behaviour, "OnPointerClick", [behaviour] { behaviour->OnPointerClick(); });
    }
}

// Compares before clearing, because a control that goes away must not cancel a press held on
// another one.
void PointerDispatcher::Forget(const Selectable* control) {
    if (pressedControl_ == control) pressedControl_ = nullptr;
}

void PointerDispatcher::Forget(const BoxCollider* collider) {
    if (pressedCollider_ == collider) pressedCollider_ = nullptr;
}

}  // namespace harbour::engine
