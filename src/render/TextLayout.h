#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "render/GlyphAtlas.h"

namespace harbour::render {

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// One glyph placed in a rectangle's space (y up), with its place in the atlas.
struct PlacedGlyph {
    engine::Vector2 min;
    engine::Vector2 max;
    const GlyphAtlas::Glyph* glyph = nullptr;
};

struct TextStyle {
    // Height of a line's em in the rectangle's units, and how many pixels one unit covers on
    // screen (glyphs are rasterised at fontSize x pixelsPerUnit).
    float fontSize = 14.0f;
    float pixelsPerUnit = 1.0f;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    // Above 0: a block of lines taller than its area is laid out again a unit smaller at a time,
    // down to this size at least, until it fits.
    float minFontSize = 0.0f;
};

// Lays `text` out in `area`: lines break at "\n" and wrap at spaces (or between Chinese
// characters, or inside a word longer than the width) to fit the width; the block of lines
// is aligned as asked and may run past the rectangle's height (unless smaller type, down to the
// style's least size, makes it fit). Appends to `out`.
void LayoutText(GlyphAtlas& atlas, std::string_view text, const engine::Rect& area, const TextStyle& style,
                std::vector<PlacedGlyph>& out);

}  // namespace harbour::render
