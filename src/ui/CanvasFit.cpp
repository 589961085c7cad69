#include "ui/CanvasFit.h"

#include "engine/Canvas.h"
#include "engine/Screen.h"

namespace harbour {

void CanvasFit::Fit() {
    const engine::Vector2 reference = canvas->referenceResolution;
    const bool wide = static_cast<float>(engine::Screen::width()) * reference.y >=
                      static_cast<float>(engine::Screen::height()) * reference.x;
    const float match = wide ? 1.0f : 0.0f;
    if (canvas->matchWidthOrHeight == match) return;
    canvas->matchWidthOrHeight = match;
    canvas->Refresh();
}

}  // namespace harbour
