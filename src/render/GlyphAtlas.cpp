/*
 * Packs glyph bitmaps left to right on shelves, doubling the square image when a glyph does not
 * fit. Get serves cached glyphs and otherwise rasterises, places and copies the new one. Once
 * placement fails at the largest size, new glyphs are refused until BeginFrame clears everything,
 * so places handed out during a frame stay intact.
 */
#include "render/GlyphAtlas.h"

#include <algorithm>

#include "engine/Log.h"

namespace harbour::render {

namespace {
// The empty pixel right of and below each glyph keeps neighbours from bleeding in when the texture
// is filtered.
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(FontSet& fonts, int size)
    : fonts_(fonts),
      size_(std::clamp(size, 64, kMaxSize)),
      pixels_(static_cast<std::size_t>(size_ * size_), 0) {}

void GlyphAtlas::BeginFrame() {
    if (!full_) return;
    engine::Log::Info("renderer: the glyph atlas is full; starting it over");
    Clear();
}

void GlyphAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
    dirty_ = true;
}

void GlyphAtlas::Grow() {
    const int bigger = size_ * 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(bigger * bigger), 0);
    for (int row = 0; row < size_; ++row)
        std::copy_n(pixels_.begin() + row * size_, size_, pixels.begin() + row * bigger);
    pixels_ = std::move(pixels);
    // The rows packed so far keep their places; new shelves start below them.
    shelfY_ += shelfHeight_;
    // The rest of the open shelf is given up: at size 1024 with a shelf at y 100 of height 20,
    // packing resumes at x 0, y 120.
    shelfX_ = shelfHeight_ = 0;
    size_ = bigger;
    dirty_ = grown_ = true;
}

// Ends because each retry follows a doubling, and growth stops at kMaxSize.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    for (;;) {
        if (shelfX_ + width > size_) {
            shelfY_ += shelfHeight_;
            shelfX_ = shelfHeight_ = 0;
        }
        if (shelfY_ + height <= size_ && width <= size_) {
            x = shelfX_;
            y = shelfY_;
            shelfX_ += width;
            shelfHeight_ = std::max(shelfHeight_, height);
            return true;
        }
        if (size_ >= kMaxSize) return false;
        Grow();
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    // The clamped size fits the low 16 bits, so keys cannot collide: 'A' at 32 pixels gives
    // 0x410020.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (full_) return empty_;
    FontSet::Bitmap bitmap = fonts_.Render(codepoint, pixelSize);
    Glyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    glyph.advance = bitmap.advance;
    // Glyphs without pixels, such as a space, take no room but are still cached for their advance.
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Place(bitmap.width + kPadding, bitmap.height + kPadding, glyph.x, glyph.y)) {
            full_ = true;
            return empty_;
        }
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                        pixels_.begin() + (glyph.y + row) * size_ + glyph.x);
        dirty_ = true;
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace harbour::render
