#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Text.h"

namespace harbour {

namespace engine {
class Image;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

// Interface elements for the builders of the interface and the tutorial.

// World-space canvases are laid out in units of this many world units.
inline constexpr float kWorldCanvasScale = 0.05f;
// A world-space canvas of `size` canvas units, child of `parent`, at world point `position`.
engine::RectTransform* WorldCanvas(engine::Scene& scene, std::string name, engine::Transform* parent,
                                   const engine::Vector3& position, engine::Vector2 size);

// A new element of `parent` laid out by anchors, pivot, size and anchored position.
engine::RectTransform* Place(engine::Scene& scene, std::string name, engine::Transform* parent,
                             engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                             engine::Vector2 sizeDelta, engine::Vector2 position);
// An element anchored at a point of its parent (fractions), its pivot at the same fraction of
// itself, offset by `offset`.
engine::RectTransform* Anchored(engine::Scene& scene, std::string name, engine::Transform* parent,
                                engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
// An element covering its parent, less the given margins.
engine::RectTransform* Inset(engine::Scene& scene, std::string name, engine::Transform* parent,
                             float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
// A coloured image on the element; it hides what lies below it from the pointer unless told not to.
engine::Image* Paint(engine::RectTransform* rect, engine::Color color, bool catchesPointer = true);
// A label showing `text` in the language in use (the English text kept as its phrase).
engine::Text* Write(engine::RectTransform* rect, std::string text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);

}  // namespace harbour
