#pragma once

#include "engine/Math.h"

namespace harbour::engine {

class BoxCollider;
class Camera;
class Graphic;
class Scene;
class Selectable;

// Delivers the primary pointer of Input to a scene, as frame step 2 (Dispatch is what goes into
// Runner::inputDispatcher or Scene::inputDispatcher):
// 1. every screen-space Canvas is refreshed to the screen size;
// 2. interface first: a press on a Selectable gets OnPointerDown, the release OnPointerUp, and
//    OnPointerClick when it ends over the same control (see Selectable);
// 3. then the world: a press and a release that both hit the same BoxCollider first along the
//    main camera's ray (Camera::main) make a tap, and every active behaviour of that collider's
//    object gets OnPointerClick. A press or release over the interface drops the tap.
// The pointer state is process-wide like Input; a control hidden or destroyed while pressed,
// or a collider destroyed, is forgotten.
class PointerDispatcher {
public:
    static void Dispatch(Scene& scene);
    // Forgets a press in progress (tests).
    static void Reset();

    // Whether the primary pointer, or the touch with this finger id, is over a graphic that
    // catches the pointer. False for a finger that is not down.
    static bool IsPointerOverUI(const Scene& scene);
    static bool IsPointerOverUI(const Scene& scene, int fingerId);

    // The topmost graphic under a screen point that catches the pointer: canvases by
    // sortingOrder, then hierarchy order, later siblings over earlier ones. Null when none.
    static Graphic* RaycastUI(const Scene& scene, Vector2 screen);
    // The collider hit first by the camera's ray through a screen point, or null.
    static BoxCollider* RaycastWorld(const Scene& scene, const Camera& camera, Vector2 screen);
    // Every active behaviour of the collider's object gets OnPointerClick, as on a tap.
    static void ClickCollider(BoxCollider& collider);

private:
    friend class Selectable;
    friend class BoxCollider;
    static void Forget(const Selectable* control);
    static void Forget(const BoxCollider* collider);
    static void Press(Scene& scene);
    static void Release(Scene& scene);

    static inline Selectable* pressedControl_ = nullptr;
    static inline BoxCollider* pressedCollider_ = nullptr;
};

}  // namespace harbour::engine
