/*
 * Builds interface elements in code. Place creates a child object with a RectTransform and lays it
 * out; Anchored and Inset only work out the anchors, size and position to hand to it. WorldCanvas
 * makes a root for elements drawn in the world. Paint and Write then add an image or a label to a
 * rect that one of these returned.
 */
#include "ui/Widgets.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Translation.h"

namespace harbour {

using engine::RectTransform;
using engine::Vector2;

RectTransform* WorldCanvas(engine::Scene& scene, std::string name, engine::Transform* parent,
                           const engine::Vector3& position, Vector2 size) {
    // The cast holds because the object was created with RectTransform as its transform type.
    auto* rect = static_cast<RectTransform*>(
        scene.CreateGameObject<RectTransform>(std::move(name), parent)->transform());
    rect->sizeDelta = size;
    rect->SetPosition(position);
    rect->SetLocalScale(engine::Vector3(kWorldCanvasScale));
    rect->gameObject()->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    return rect;
}

RectTransform* Place(engine::Scene& scene, std::string name, engine::Transform* parent, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 position) {
    engine::GameObject* object = scene.CreateGameObject<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->Relayout(anchorMin, anchorMax, pivot, sizeDelta, position);
    return rect;
}

// One anchor serves as both corners and as pivot, so size is the element's real size and does not
// change with the parent's.
RectTransform* Anchored(engine::Scene& scene, std::string name, engine::Transform* parent, Vector2 anchor,
                        Vector2 offset, Vector2 size) {
    return Place(scene, std::move(name), parent, anchor, anchor, anchor, size, offset);
}

// Margins 10 left, 4 top, 30 right and 8 bottom give a size delta of (-40, -12) and a centre
// shifted by (-10, 2), with y pointing up.
RectTransform* Inset(engine::Scene& scene, std::string name, engine::Transform* parent, float left, float top,
                     float right, float bottom) {
    return Place(scene, std::move(name), parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                 {-(left + right), -(top + bottom)}, {(left - right) * 0.5f, (bottom - top) * 0.5f});
}

engine::Image* Paint(RectTransform* rect, engine::Color color, bool catchesPointer) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Text* Write(RectTransform* rect, std::string text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    // Translate before the next line moves text away.
    label->text = engine::Tr(text);
    label->phrase = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

}  // namespace harbour
