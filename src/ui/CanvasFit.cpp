/*
 * Compares the screen with the canvas on waking and on every update, and touches the canvas only
 * when something differs. When the shape changes, the stored placements are applied first and the
 * relayouts run after them, so a relayout finds the elements already placed. Rects are kept as
 * plain pointers and must stay alive as long as this object fits.
 */
#include "ui/CanvasFit.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace harbour {

CanvasFit::Placement CanvasFit::Placement::Of(const engine::RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta, rect.anchoredPosition()};
}

CanvasFit::Placement CanvasFit::Placement::Sized(engine::Vector2 size, engine::Vector2 at) const {
    Placement placement = *this;
    placement.sizeDelta = size;
    placement.position = at;
    return placement;
}

CanvasFit::Placement CanvasFit::Placement::Moved(engine::Vector2 by) const {
    Placement placement = *this;
    placement.position += by;
    return placement;
}

namespace {

void Apply(engine::RectTransform& rect, const CanvasFit::Placement& to) {
    rect.Relayout(to.anchorMin, to.anchorMax, to.pivot, to.sizeDelta, to.position);
}

}  // namespace

void CanvasFit::SetPortrait(engine::RectTransform* rect, const Placement& placement) {
    // The landscape placement is recorded before Apply can overwrite it.
    alternatives_.push_back({rect, Placement::Of(*rect), placement});
    if (portrait()) Apply(*rect, placement);
}

void CanvasFit::OnShape(std::function<void(bool)> relayout) {
    relayouts_.push_back(std::move(relayout));
    if (portrait_.has_value()) relayouts_.back()(*portrait_);
}

void CanvasFit::Fit() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const bool tall = height > width;
    const engine::Vector2 reference = tall ? engine::Vector2(landscape.y, landscape.x) : landscape;
    // Compares the aspect ratios without dividing. For 2400 x 1080 against 1280 x 720, 1728000 >=
    // 1382400 gives 1, scaling by height.
    const float match = width * reference.y >= height * reference.x ? 1.0f : 0.0f;
    // An empty portrait_ equals neither shape, so the first fit always goes through.
    if (portrait_ == tall && canvas->matchWidthOrHeight == match && canvas->referenceResolution == reference)
        return;
    canvas->referenceResolution = reference;
    canvas->matchWidthOrHeight = match;
    canvas->Refresh();
    if (portrait_ == tall) return;
    // Set before the relayouts run, so portrait() already gives the new shape inside them.
    portrait_ = tall;
    for (const Alternative& alternative : alternatives_)
        Apply(*alternative.rect, tall ? alternative.portrait : alternative.landscape);
    for (const auto& relayout : relayouts_) relayout(tall);
}

}  // namespace harbour
