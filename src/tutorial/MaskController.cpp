#include "tutorial/MaskController.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace harbour {

namespace {

// Lays an image out by the point of its inner edge (`pivot`) at `at` from the middle, `size` large.
void Place(engine::Image* image, engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 at) {
    image->rectTransform()->Relayout({0.5f, 0.5f}, {0.5f, 0.5f}, pivot, size, at);
}

}  // namespace

void MaskController::Show(const engine::Vector3& centerPos, float width, float height) {
    const float x = centerPos.x;
    const float y = centerPos.y;
    Place(leftMask, {1.0f, 0.5f}, {kReach, kReach}, {x - width / 2.0f, y});
    Place(rightMask, {0.0f, 0.5f}, {kReach, kReach}, {x + width / 2.0f, y});
    Place(upMask, {0.5f, 0.0f}, {width, kReach}, {x, y + height / 2.0f});
    Place(bottomMask, {0.5f, 1.0f}, {width, kReach}, {x, y - height / 2.0f});
}

void MaskController::Hide() {
    Show({0.0f, 0.0f, 0.0f}, static_cast<float>(engine::Screen::width() * 4),
         static_cast<float>(engine::Screen::height() * 4));
}

}  // namespace harbour
