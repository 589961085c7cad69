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

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

private:
    struct Alternative {
        engine::RectTransform* rect = nullptr;
        Placement landscape;
        Placement portrait;
    };

    std::optional<bool> portrait_;
    std::vector<Alternative> alternatives_;
    std::vector<std::function<void(bool)>> relayouts_;
};

}  // namespace harbour
