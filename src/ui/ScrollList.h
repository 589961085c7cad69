#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace harbour {

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// A scrolling grid: lays the children of `content` (each `cellSize` large) out in rows of
// `columns` cells from the top of `viewport` and scrolls them with the wheel or a vertical drag over the
// viewport, settling on whole rows. Rows not wholly inside the viewport are not drawn and catch no pointer. A
// drag longer than `dragThreshold` pixels cancels the press of the control it began on.
class ScrollList : public engine::Behaviour {
public:
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    int columns = 2;
    engine::Vector2 cellSize{540.0f, 120.0f};
    engine::Vector2 spacing{16.0f, 14.0f};
    float dragThreshold = 12.0f;
    // Optional scroll bar: the thumb, a child of its track, is sized to the share of the rows in
    // view and placed at the scroll position; the track is hidden while everything fits.
    engine::RectTransform* scrollTrack = nullptr;
    engine::RectTransform* scrollThumb = nullptr;

    // How far the content is scrolled, in canvas units from the top.
    float offset() const { return offset_; }
    // Clamped to the scrollable range; relays and culls at once.
    void SetOffset(float value);
    float maxOffset() const;
    float rowPitch() const { return cellSize.y + spacing.y; }
    // Whether the cell at `index` lies wholly inside the viewport at the current offset.
    bool IsCellShown(std::size_t index) const;
    // Scrolls by whole rows, as little as needed, until the cell holding `element` (a cell or
    // anything inside one) lies wholly in view; false when `element` is in no cell of `content`.
    bool ScrollIntoView(const engine::Transform& element);
    // Lays the cells out anew in rows of `perRow`, each resized to `size` (what is below a cell
    // keeps its anchored place); the first row in view stays in view.
    void SetGrid(int perRow, engine::Vector2 size);

    void Update() override;

private:
    std::size_t RowCount() const;
    void Layout();
    void Cull();
    void PlaceThumb();
    bool PointerOverViewport() const;
    // Presses in progress on controls in the content are forgotten.
    void CancelPresses();

    float offset_ = 0.0f;
    std::size_t laidOut_ = 0;
    bool dragging_ = false;
    bool dragMoved_ = false;
    float pressY_ = 0.0f;
    float pressOffset_ = 0.0f;
    // Per cell: whether it is drawn now.
    std::vector<char> shown_;
};

}  // namespace harbour
