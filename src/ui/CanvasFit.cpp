/*
 * Checks the screen on every update, picks the canvas's reference and scaling axis, and lays the
 * registered elements out again when the shape or the canvas size changes. Fit deals with the
 * shape first, placements before callbacks, and then lets Resized run. Resized goes through the
 * size callbacks, the reflows and the bounds in that order, so that the bounds measure what the
 * other steps have produced.
 */
#include "ui/CanvasFit.h"

#include <algorithm>
#include <utility>

#include "core/Settings.h"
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
    // The placement of this moment is kept as the landscape one, so register the element before
    // anything else moves it.
    alternatives_.push_back({rect, Placement::Of(*rect), placement});
    if (portrait()) Apply(*rect, placement);
}

void CanvasFit::OnShape(std::function<void(bool)> relayout) {
    relayouts_.push_back(std::move(relayout));
    if (portrait_.has_value()) relayouts_.back()(*portrait_);
}

void CanvasFit::OnSize(std::function<void(engine::Vector2)> relayout) {
    sizeRelayouts_.push_back(std::move(relayout));
    if (size_.has_value()) sizeRelayouts_.back()(*size_);
}

void CanvasFit::Reflow(engine::RectTransform* rect,
                       std::function<Placement(const Placement&, engine::Vector2)> reflow) {
    // Each reflow starts from this captured placement or from the SetPortrait one, not from the
    // last result, so changes of size do not add up.
    reflows_.push_back({rect, Placement::Of(*rect), std::move(reflow)});
    if (size_.has_value()) ApplyReflow(reflows_.back());
}

void CanvasFit::Bound(engine::RectTransform* rect, bool clearOfLine) {
    bounded_.push_back({rect, clearOfLine});
    if (size_.has_value()) ApplyBound(bounded_.back());
}

void CanvasFit::KeepClearOf(engine::RectTransform* line) {
    line_ = line;
    if (size_.has_value()) Resized();
}

float CanvasFit::BoundScale(const engine::RectTransform& rect, float raise) {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(rect.parent());
    if (parent == nullptr) return 1.0f;
    engine::Rect room = parent->rect();
    room.y += raise;
    room.height -= raise;
    const engine::Rect own = rect.rect();
    // The middle of the raised room lies raise / 2 higher, so the element is measured as if it had
    // moved up by that much.
    const engine::Vector3 at = rect.localPosition() + engine::Vector3(0.0f, raise * 0.5f, 0.0f);
    // Each side's room from the pivot against the element's reach that way.
    const float sides[4][2] = {{at.x - room.x - kMargin, -own.x},
                               {room.x + room.width - kMargin - at.x, own.x + own.width},
                               {at.y - room.y - kMargin, -own.y},
                               {room.y + room.height - kMargin - at.y, own.y + own.height}};
    // For example, an element 800 high, centred in a parent 720 high with no raise, has 360 - 4 =
    // 356 of space for a reach of 400 each way, which gives 0.89.
    float scale = 1.0f;
    for (const auto& [space, reach] : sides)
        if (reach > 0.0f) scale = std::min(scale, std::max(space, 0.0f) / reach);
    // The floor keeps an element without room from vanishing; at that scale it may still reach
    // past its parent.
    return std::max(scale, 0.05f);
}

const CanvasFit::Placement& CanvasFit::Designed(const engine::RectTransform* rect,
                                                const Placement& registered) const {
    const auto alternative = std::find_if(alternatives_.begin(), alternatives_.end(),
                                          [rect](const Alternative& a) { return a.rect == rect; });
    if (alternative == alternatives_.end()) return registered;
    return portrait() ? alternative->portrait : alternative->landscape;
}

void CanvasFit::ApplyReflow(const Reflowing& reflowing) const {
    Apply(*reflowing.rect, reflowing.reflow(Designed(reflowing.rect, reflowing.designed), *size_));
}

void CanvasFit::ApplyBound(Bounded& bounded) const {
    engine::RectTransform& rect = *bounded.rect;
    // From where its layout put it: the last lift taken back.
    rect.SetAnchoredPosition(rect.anchoredPosition() - engine::Vector2(0.0f, bounded.lift));
    bounded.lift = 0.0f;
    rect.SetLocalScale(engine::Vector3(1.0f));
    const float raise = bounded.clearOfLine ? LineTop() : 0.0f;
    const float scale = BoundScale(rect, raise);
    rect.SetLocalScale(engine::Vector3(scale));
    // Lifted clear of the line below, as far as the room above allows.
    const auto& room = static_cast<const engine::RectTransform*>(rect.parent())->rect();
    const engine::Rect own = rect.rect();
    const float at = rect.localPosition().y;
    const float bottom = at + own.y * scale;
    const float top = at + (own.y + own.height) * scale;
    // Takes the lesser of the lift that clears the bottom and the room left at the top: if 30 are
    // needed and 12 are free, it rises by 12.
    const float lift = std::min(room.y + raise + kMargin - bottom, room.y + room.height - kMargin - top);
    if (lift <= 0.0f) return;
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2(0.0f, lift));
    bounded.lift = lift;
}

float CanvasFit::LineTop() const {
    if (line_ == nullptr) return 0.0f;
    engine::Vector3 corners[4];
    line_->GetWorldCorners(corners);
    // Dividing by the scale factor turns the height into canvas units: a top at 90 with a factor
    // of 1.5 gives 60, and 64 with the margin.
    return corners[1].y / canvas->scaleFactor() + kMargin;
}

void CanvasFit::Fit() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const bool tall = height > width;
    const float factor = static_cast<float>(SettingsMgr::Instance().settings().interfaceScale) / 100.0f;
    // At an interface scale of 125 the factor is 1.25 and a reference of 1280 x 720 becomes 1024 x
    // 576, so the same element covers more of the screen.
    const engine::Vector2 reference = (tall ? engine::Vector2(landscape.y, landscape.x) : landscape) / factor;
    // Compares the two aspect ratios without dividing. A 1920 x 1080 screen against 1280 x 720
    // gives 1382400 on both sides, and a tie scales by height.
    const float match = width * reference.y >= height * reference.x ? 1.0f : 0.0f;
    // Fit runs on every update, so the canvas is refreshed only when a value differs. This must
    // come before the size test at the end, which reads the canvas's rectangle.
    if (canvas->matchWidthOrHeight != match || canvas->referenceResolution != reference) {
        canvas->referenceResolution = reference;
        canvas->matchWidthOrHeight = match;
        canvas->Refresh();
    }
    // An empty portrait_ equals neither value, so the first fit counts as a change of shape.
    if (portrait_ != tall) {
        portrait_ = tall;
        for (const Alternative& alternative : alternatives_)
            Apply(*alternative.rect, tall ? alternative.portrait : alternative.landscape);
        for (const auto& relayout : relayouts_) relayout(tall);
        // Placed anew: a lift of the other shape is gone.
        for (Bounded& bounded : bounded_)
            if (std::any_of(alternatives_.begin(), alternatives_.end(),
                            [&bounded](const Alternative& a) { return a.rect == bounded.rect; }))
                bounded.lift = 0.0f;
        // Makes Resized run below even if the size is the same as before, since the placements
        // just applied have overwritten reflows and bounds.
        size_.reset();
    }
    if (size_ != canvas->rectTransform()->rect().size()) Resized();
}

void CanvasFit::Resized() {
    size_ = canvas->rectTransform()->rect().size();
    for (const auto& relayout : sizeRelayouts_) relayout(*size_);
    for (const Reflowing& reflowing : reflows_) ApplyReflow(reflowing);
    for (Bounded& bounded : bounded_) ApplyBound(bounded);
}

}  // namespace harbour
