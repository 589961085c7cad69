#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Registered.h"

namespace harbour::engine {

class Camera;
class RectTransform;

// The root of a tree of interface elements. Its object has a RectTransform and, for a
// ScreenSpaceOverlay canvas, sits at the root of the scene.
//
// A ScreenSpaceOverlay canvas covers the screen: Refresh() (on Awake and at the start of every
// frame) sizes its rectangle to the screen divided by scaleFactor() and centres it, so world
// positions below it are screen pixels; the elements below keep their anchored positions when
// the screen changes. A WorldSpace canvas is a rectangle placed in the world like any object; it
// is drawn with the town and never catches the pointer.
class Canvas : public Registered<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Canvases with a higher order are drawn over (and hit before) those with a lower one;
    // equal orders stack in hierarchy order.
    int sortingOrder = 0;
    // The screen size the layout was made for; (0, 0) keeps one canvas unit per pixel.
    Vector2 referenceResolution{0.0f, 0.0f};
    // How the scale follows the screen: 0 by its width, 1 by its height, between them blended.
    float matchWidthOrHeight = 0.0f;
    // The camera that sees a WorldSpace canvas (used to convert screen points).
    Camera* worldCamera = nullptr;

    void Awake() override { Refresh(); }

    // The enabled canvases on active objects, of every scene, in the order they were created,
    // that no other canvas (enabled or not) contains. Kept between calls and found again only
    // after a canvas was made, listed, unlisted or destroyed, or a transform changed its parent.
    static std::span<Canvas* const> outer();

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    void Refresh();

    // The point of `rect`'s plane under a screen point, in `rect`'s own space (the pivot at the
    // origin). False when the canvas has no camera to see it or the plane is edge-on.
    bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) const;

private:
    static inline std::vector<Canvas*> outer_;
    // The canvas and parent changes the list reflects; none at first.
    static inline std::uint64_t outerCanvasChanges_ = ~std::uint64_t{0};
    static inline std::uint64_t outerParentChanges_ = 0;
};

}  // namespace harbour::engine
