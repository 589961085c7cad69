#pragma once

#include <memory>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace harbour::engine {

// A sprite (from Resources::LoadSprite; none for a plain coloured rectangle) stretched over
// its rectangle. A Filled image shows only fillAmount of itself, cut along fillMethod from
// fillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal fills grow from the left (0) or the right (1); vertical ones from the bottom
    // (0) or the top (1).
    enum class FillOrigin { Start, End };

    std::shared_ptr<const Sprite> sprite;
    // A plain rectangle drawn square and hard-edged, so that pieces laid edge to edge (a mask cut
    // around a hole) meet without a seam; otherwise its corners are rounded and its edges smooth.
    bool sharpEdges = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace harbour::engine
