#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Lays a screen canvas out for the screen's shape. Landscape screens (at least as wide as high)
// get the layout made for `landscape`, portrait ones the layout made for it turned on its side,
// at the same scale for the same length of the screen's short side, so text keeps its size. The
// canvas stays at least as large as its reference on both axes: it scales by height on screens
// wider than the reference and by width on narrower ones, so that a layout made for the
// reference fits whole and corner-anchored parts reach the corners.
//
// The player's interface scale (Settings::interfaceScale) enlarges the canvas's units by that
// factor, so the canvas holds fewer of them. Parts that lay themselves out by the canvas's size
// register for it; elements made for the reference that may no longer fit it (the dialogs'
// panels) are bounded: scaled down about their pivot, never up, so that they stay inside their
// parent less kMargin on every side, and lifted clear of the message's line where there is room.
//
// Elements given a portrait placement take it on portrait screens and their own (landscape) one
// on landscape screens; parts that lay themselves out register a relayout instead. Both run on
// every change of shape, the first one included, and at once when registered after it.
class CanvasFit : public engine::Behaviour {
public:
    // Where an element sits: anchors, pivot, size and anchored position (see RectTransform).
    struct Placement {
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 sizeDelta{0.0f, 0.0f};
        engine::Vector2 position{0.0f, 0.0f};

        // The placement `rect` has now.
        static Placement Of(const engine::RectTransform& rect);
        // The same with its size and position replaced.
        Placement Sized(engine::Vector2 size, engine::Vector2 at) const;
        // Moved by `by` canvas units.
        Placement Moved(engine::Vector2 by) const;
    };

    engine::Canvas* canvas = nullptr;
    engine::Vector2 landscape{1280.0f, 720.0f};

    // Whether the canvas is laid out for a portrait screen (false before the first fit).
    bool portrait() const { return portrait_.value_or(false); }
    // Gives `rect` its placement on portrait screens; the one it has now is its landscape one.
    void SetPortrait(engine::RectTransform* rect, const Placement& placement);
    // Runs `relayout` with the screen's shape (true for portrait) on every change of shape.
    void OnShape(std::function<void(bool)> relayout);
    // Runs `relayout` with the canvas's size in canvas units whenever it changes, after the
    // placements of a change of shape.
    void OnSize(std::function<void(engine::Vector2)> relayout);
    // Lays `rect` out by `reflow` from its placement for the screen's shape (its portrait one or
    // the one it had when registered) and the canvas's size in canvas units, whenever that changes.
    void Reflow(engine::RectTransform* rect,
                std::function<Placement(const Placement& designed, engine::Vector2 canvas)> reflow);
    // Keeps `rect` inside its parent's rectangle less kMargin, and above the line given to
    // KeepClearOf when `clearOfLine`, at any size of the canvas.
    void Bound(engine::RectTransform* rect, bool clearOfLine = true);
    // The line along the bottom of the screen (the message) that bounded elements stay above.
    void KeepClearOf(engine::RectTransform* line);
    // How much `rect` would be scaled down to stay inside its parent with the bottom `raise` units
    // of it kept free (1 when it fits).
    static float BoundScale(const engine::RectTransform& rect, float raise = 0.0f);

    static constexpr float kMargin = 4.0f;

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

private:
    struct Alternative {
        engine::RectTransform* rect = nullptr;
        Placement landscape;
        Placement portrait;
    };

    struct Reflowing {
        engine::RectTransform* rect = nullptr;
        Placement designed;
        std::function<Placement(const Placement&, engine::Vector2)> reflow;
    };

    struct Bounded {
        engine::RectTransform* rect = nullptr;
        bool clearOfLine = true;
        // How far it was lifted over the line, in canvas units.
        float lift = 0.0f;
    };

    // The placement `rect` is given for the screen's shape, else the one it was registered with.
    const Placement& Designed(const engine::RectTransform* rect, const Placement& registered) const;
    void Resized();
    void ApplyReflow(const Reflowing& reflowing) const;
    void ApplyBound(Bounded& bounded) const;
    // The top of the line to keep clear of, in canvas units from the bottom, with a margin.
    float LineTop() const;

    std::optional<bool> portrait_;
    std::optional<engine::Vector2> size_;
    std::vector<Alternative> alternatives_;
    std::vector<std::function<void(bool)>> relayouts_;
    std::vector<std::function<void(engine::Vector2)>> sizeRelayouts_;
    std::vector<Reflowing> reflows_;
    std::vector<Bounded> bounded_;
    engine::RectTransform* line_ = nullptr;
};

}  // namespace harbour
