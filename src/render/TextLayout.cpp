/*
 * Turns UTF-8 text into glyph boxes. The bytes are decoded once; each layout attempt then measures
 * the code points, splits them into lines and walks a pen along each line to append its glyphs.
 * The line breaker is greedy: it remembers the latest place where a break is allowed and goes back
 * to it when the next character would pass the width. An attempt returns its block's height, which
 * decides whether its glyphs are dropped for a smaller try.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace harbour::render {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Characters between which a line may break without a space (CJK scripts and punctuation).
bool BreaksAround(char32_t c) {
    return c >= 0x2E80 && c <= 0xFFEF;
}

// Punctuation that never starts a line ("。" alone under a sentence) and brackets that never end
// one.
bool ClosesText(char32_t c) {
    constexpr std::u32string_view kClosing = U"、。〉》」』】〕〗〙〛！），．：；？］｝～｠｡､";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool OpensText(char32_t c) {
    constexpr std::u32string_view kOpening = U"〈《「『【〔〖〘〚（［｛｟“‘";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a line may break between `before` and `c` without a space.
bool BreaksBefore(char32_t before, char32_t c) {
    return BreaksAround(c) && !ClosesText(c) && !OpensText(before);
}

// Code points from `begin` up to but not including `end`. The space or newline broken at lies in
// neither line, and `width` leaves it out too.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);  // cut short at the end
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // The least value that needs each length, indexed by `extra`: C0 80 would decode to 0,
        // below 0x80, and is refused as overlong.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so a valid character after it still counts: C3 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Lays the text out at one font size; returns the height of its block of lines.
float LayoutAt(GlyphAtlas& atlas, const std::u32string& codes, const engine::Rect& area,
               const TextStyle& style, float fontSize, std::vector<PlacedGlyph>& out) {
    // Glyphs come in whole pixel sizes, so `unit` below makes up for the rounding and the clamp:
    // size 14 at 1.5 pixels per unit gives 21 pixels and a unit of 14 / 21.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * style.pixelsPerUnit)), 4, 256);
    // Atlas pixels to the rectangle's units.
    const float unit = fontSize / static_cast<float>(pixelSize);

    std::vector<float> advances(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        advances[i] = codes[i] == U'\n' ? 0.0f : atlas.Get(codes[i], pixelSize).advance * unit;

    const float maxWidth = area.width > 0.0f ? area.width : INFINITY;
    std::vector<Line> lines;
    std::size_t begin = 0;
    float width = 0.0f;
    // The last place where the line may break: the end of the text kept, and where the next
    // line starts.
    std::size_t breakEnd = 0;
    std::size_t breakNext = 0;
    float breakWidth = 0.0f;
    // The step past the last character closes the final line as a newline would, so "a\n" makes
    // two lines, the second empty.
    for (std::size_t i = 0; i <= codes.size(); ++i) {
        if (i == codes.size() || codes[i] == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            // 0 means that no break is known, as a usable one must lie past `begin`.
            breakNext = 0;
            continue;
        }
        const char32_t c = codes[i];
        if (c == U' ') {
            breakEnd = i;
            breakNext = i + 1;
            breakWidth = width;
        } else if (i > begin && BreaksBefore(codes[i - 1], c)) {
            breakEnd = breakNext = i;
            breakWidth = width;
        }
        // A space may hang past the edge, and a line takes at least one character even when that
        // is too wide. With advances of 10 and a width of 40, "ab cd" overflows at "d", ends its
        // first line after "ab" and starts the next with "c".
        if (width + advances[i] > maxWidth && i > begin && c != U' ') {
            if (breakNext > begin) {
                lines.push_back({begin, breakEnd, breakWidth});
                begin = breakNext;
                width = 0.0f;
                for (std::size_t k = begin; k < i; ++k) width += advances[k];
            } else {
                lines.push_back({begin, i, width});
                begin = i;
                width = 0.0f;
            }
            breakNext = 0;
        }
        width += advances[i];
    }

    const float lineHeight = atlas.fonts().LineHeight(pixelSize) * unit;
    const float ascent = atlas.fonts().Ascent(pixelSize) * unit;
    const float block = lineHeight * static_cast<float>(lines.size());
    // The value counts along rows of three: 5 gives column 2 and row 1, right and middle.
    const int anchor = static_cast<int>(style.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // With y up, the block hangs down from `top`: a block of 40 in the middle of an area from 0 to
    // 100 starts at 70 and ends at 30.
    const float top = row == 0   ? area.y + area.height
                      : row == 1 ? area.y + (area.height + block) * 0.5f
                                 : area.y + block;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float pen = column == 0   ? area.x
                    : column == 1 ? area.x + (area.width - line.width) * 0.5f
                                  : area.x + area.width - line.width;
        const float baseline = top - ascent - lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const GlyphAtlas::Glyph& glyph = atlas.Get(codes[i], pixelSize);
            if (glyph.width > 0 && glyph.height > 0) {
                const engine::Vector2 min{pen + static_cast<float>(glyph.left) * unit,
                                          baseline + static_cast<float>(glyph.top - glyph.height) * unit};
                out.push_back({min,
                               min + engine::Vector2(static_cast<float>(glyph.width),
                                                     static_cast<float>(glyph.height)) *
                                         unit,
                               &glyph});
            }
            pen += advances[i];
        }
    }
    return block;
}

}  // namespace

void LayoutText(GlyphAtlas& atlas, std::string_view text, const engine::Rect& area, const TextStyle& style,
                std::vector<PlacedGlyph>& out) {
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (text.empty() || !(style.fontSize > 0.0f) || !(style.pixelsPerUnit > 0.0f)) return;
    const std::u32string codes = DecodeUtf8(text);
    const std::size_t kept = out.size();
    // From 14 with a least size of 12.5, at most 14 and 13 are tried; the last attempt stays even
    // when it is too tall.
    float fontSize = style.fontSize;
    // Smaller, a unit at a time, while the block runs past the area and the least size allows.
    while (LayoutAt(atlas, codes, area, style, fontSize, out) > area.height + 1e-3f &&
           style.minFontSize > 0.0f && fontSize - 1.0f >= style.minFontSize) {
        // Drops the glyphs of the attempt that was too tall but keeps those the caller already
        // had.
        out.resize(kept);
        fontSize -= 1.0f;
    }
}

}  // namespace harbour::render
