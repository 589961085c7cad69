/*
 * Scrolls a grid of cells by moving their parent, content, up inside the viewport. offset_ is the
 * state the methods share: wheel, drag and ScrollIntoView change it through SetOffset, which
 * clamps it, moves the content, then lets Cull and PlaceThumb follow. Update lays the cells out
 * again when their number differs from laidOut_, so adding or removing cells needs no call. Layout
 * ends in SetOffset, so a changed grid is clamped and culled as well.
 */
#include "ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/PointerDispatcher.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"

namespace harbour {

namespace {

// Slack for float error, in canvas units: a row overhanging the viewport by up to half a unit
// still counts as inside.
constexpr float kEpsilon = 0.5f;

// The canvas units per screen pixel along y at `rect`.
float UnitsPerPixel(const engine::RectTransform& rect) {
    // At a scale of 0.5 a drag of 100 pixels scrolls 200 units. A scale of zero or less gives 1
    // instead of a division by zero.
    const float scale = rect.lossyScale().y;
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

}  // namespace

std::size_t ScrollList::RowCount() const {
    const std::size_t cells = content->childCount();
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    // Rounds up, so a partly filled last row counts: 5 cells in 2 columns give (5 + 1) / 2 = 3.
    return (cells + perRow - 1) / perRow;
}

float ScrollList::maxOffset() const {
    const std::size_t rows = RowCount();
    // No gap follows the last row. At the default pitch of 134, 5 rows are 670 - 14 = 656 high,
    // and a viewport of 400 leaves 256 to scroll.
    const float height = rows == 0 ? 0.0f : static_cast<float>(rows) * rowPitch() - spacing.y;
    return std::max(0.0f, height - viewport->rect().height);
}

bool ScrollList::IsCellShown(std::size_t index) const {
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    const float top = static_cast<float>(index / perRow) * rowPitch() - offset_;
    return top >= -kEpsilon && top + cellSize.y <= viewport->rect().height + kEpsilon;
}

bool ScrollList::ScrollIntoView(const engine::Transform& element) {
    const engine::Transform* cell = &element;
    while (cell != nullptr && cell->parent() != content) cell = cell->parent();
    if (cell == nullptr) return false;
    // Cells added since the last Layout have no place yet, so they get one before their position
    // is judged.
    if (content->childCount() != laidOut_) Layout();
    std::size_t index = 0;
    while (index < content->childCount() && content->GetChild(index) != cell) ++index;
    if (IsCellShown(index)) return true;
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    const float top = static_cast<float>(index / perRow) * rowPitch();
    // Above the view: its row comes first; below it: its row comes last.
    const float lowest = top + cellSize.y - viewport->rect().height;
    // With a pitch of 134 and a viewport of 400, row 4 needs 536 + 120 - 400 = 256, which rounds
    // up to 2 rows, 268, before SetOffset clamps it. The epsilon keeps a need of 268.3 at 2 rows,
    // not 3.
    SetOffset(top < offset_ ? top : std::ceil(lowest / rowPitch() - kEpsilon / rowPitch()) * rowPitch());
    return true;
}

void ScrollList::SetOffset(float value) {
    offset_ = std::clamp(value, 0.0f, maxOffset());
    content->SetAnchoredPosition({0.0f, offset_});
    Cull();
    PlaceThumb();
}

void ScrollList::PlaceThumb() {
    if (scrollTrack == nullptr || scrollThumb == nullptr) return;
    const float most = maxOffset();
    scrollTrack->gameObject()->SetActive(most > 0.0f);
    if (most <= 0.0f) return;
    const float track = scrollTrack->rect().height;
    const float view = viewport->rect().height;
    // With 400 of 656 units in view, a track of 400 gets a thumb of about 244. The floor of 24
    // gives way on a shorter track.
    const float thumb = std::max(track * view / (view + most), std::min(track, 24.0f));
    scrollThumb->anchorMin = {0.0f, 1.0f};
    scrollThumb->anchorMax = {1.0f, 1.0f};
    scrollThumb->pivot = {0.5f, 1.0f};
    scrollThumb->sizeDelta = {0.0f, thumb};
    scrollThumb->SetAnchoredPosition({0.0f, -(track - thumb) * offset_ / most});
}

void ScrollList::Layout() {
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 0.0f};
    const int perRow = std::max(columns, 1);
    // Cells are placed from the top centre: two columns of 540 with a gap of 16 span 1096, so
    // their left edges lie at -548 and 8.
    const float rowWidth = static_cast<float>(perRow) * (cellSize.x + spacing.x) - spacing.x;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        auto* cell = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
        if (cell == nullptr) continue;
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        // Moved by its pivot only: changing a cell's pivot or size would leave its children behind.
        cell->anchorMin = cell->anchorMax = {0.5f, 1.0f};
        cell->SetAnchoredPosition(
            {-rowWidth * 0.5f + column * (cellSize.x + spacing.x) + cellSize.x * cell->pivot.x,
             -row * rowPitch() - cellSize.y * (1.0f - cell->pivot.y)});
    }
    laidOut_ = content->childCount();
    // Equal to neither result in Cull, so the next pass writes every cell's state.
    shown_.assign(laidOut_, 2);  // neither shown nor hidden yet
    SetOffset(offset_);
}

void ScrollList::SetGrid(int perRow, engine::Vector2 size) {
    // Must be read before columns and cellSize change. Two rows down in 2 columns the first cell
    // is 4; in one column that is row 4, so the offset becomes 4 new pitches.
    const std::size_t firstCell = static_cast<std::size_t>(std::round(offset_ / rowPitch())) *
                                  static_cast<std::size_t>(std::max(columns, 1));
    columns = perRow;
    cellSize = size;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        auto* cell = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
        if (cell == nullptr) continue;
        cell->Relayout(cell->anchorMin, cell->anchorMax, cell->pivot, size, cell->anchoredPosition());
    }
    offset_ = static_cast<float>(firstCell / static_cast<std::size_t>(std::max(columns, 1))) * rowPitch();
    Layout();
}

void ScrollList::Cull() {
    for (std::size_t i = 0; i < content->childCount() && i < shown_.size(); ++i) {
        const char shown = IsCellShown(i) ? 1 : 0;
        if (shown_[i] == shown) continue;
        shown_[i] = shown;
        engine::GameObject* cell = content->GetChild(i)->gameObject();
        for (engine::Graphic* graphic : cell->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetEnabled(shown != 0);
        for (engine::Selectable* control : cell->GetComponentsInChildren<engine::Selectable>(true))
            control->SetEnabled(shown != 0);
    }
}

bool ScrollList::PointerOverViewport() const {
    const engine::Graphic* hit =
        engine::PointerDispatcher::RaycastUI(scene(), engine::Input::pointerPosition());
    return hit != nullptr && hit->transform()->IsChildOf(*viewport);
}

void ScrollList::CancelPresses() {
    for (engine::Selectable* control : content->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
        if (!control->isPressed()) continue;
        control->SetEnabled(false);
        control->SetEnabled(true);
    }
}

void ScrollList::Update() {
    if (content->childCount() != laidOut_) Layout();
    const float pitch = rowPitch();
    const float wheel = engine::Input::scrollDelta();
    if (wheel != 0.0f && !dragging_ && PointerOverViewport())
        SetOffset((std::round(offset_ / pitch) - std::round(wheel)) * pitch);

    if (engine::Input::pointerDown() && PointerOverViewport()) {
        dragging_ = true;
        dragMoved_ = false;
        pressY_ = engine::Input::pointerPosition().y;
        pressOffset_ = offset_;
    }
    if (!dragging_) return;
    // Measured from the press, not from the last frame, so dragging past an end and back adds no
    // drift.
    const float moved = engine::Input::pointerPosition().y - pressY_;
    if (!dragMoved_ && std::abs(moved) > dragThreshold) {
        dragMoved_ = true;
        CancelPresses();
    }
    if (dragMoved_) SetOffset(pressOffset_ + moved * UnitsPerPixel(*viewport));
    if (!engine::Input::pointerHeld()) {
        dragging_ = false;
        // Settles on the nearest row: at a pitch of 134, 150 goes back to 134.
        SetOffset(std::round(offset_ / pitch) * pitch);
    }
}

}  // namespace harbour
