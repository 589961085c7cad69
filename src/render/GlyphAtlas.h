#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/FontSet.h"

namespace harbour::render {

// Rasterised glyphs packed in rows into one coverage image, which the renderer keeps as a
// texture. Places are in atlas pixels, so they stay valid when the atlas grows; when even the
// largest atlas is full, it is cleared at the next BeginFrame and refilled by what is drawn.
class GlyphAtlas {
public:
    struct Glyph {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float advance = 0.0f;
    };

    static constexpr int kMaxSize = 4096;

    explicit GlyphAtlas(FontSet& fonts, int size = 1024);

    void BeginFrame();
    // The glyph at a pixel size (clamped to 4..256), rasterised on first use. An empty glyph
    // when the atlas is full for this frame.
    const Glyph& Get(char32_t codepoint, int pixelSize);

    FontSet& fonts() { return fonts_; }
    int size() const { return size_; }
    // Coverage bytes, size() x size(), rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Set when pixels changed since MarkUploaded; `grown` when the size changed.
    bool dirty() const { return dirty_; }
    bool grown() const { return grown_; }
    void MarkUploaded() { dirty_ = grown_ = false; }

private:
    bool Place(int width, int height, int& x, int& y);
    void Grow();
    void Clear();

    FontSet& fonts_;
    int size_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool full_ = false;
    bool dirty_ = true;
    bool grown_ = true;
    Glyph empty_;
};

}  // namespace harbour::render
