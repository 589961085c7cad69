/*
 * Opens the system's fonts with FreeType at construction and turns one codepoint at a time into a
 * coverage bitmap. The faces keep the order of SystemFonts, which is also the fallback order for
 * glyphs, while line metrics come from the first face alone. A FreeType face holds a single
 * current size and glyph slot, so each request sets the size before it reads anything, and Render
 * copies the bitmap out before a later load overwrites the slot.
 */
#include "render/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/Log.h"
#include "render/SystemFonts.h"

namespace harbour::render {

namespace {

FT_Face Face(void* face) {
    return static_cast<FT_Face>(face);
}

// A regular face's glyph thickened toward a bold one: its strokes grow by a 13th of the em (bold
// Latin stems are about a sixth of it, bold Chinese ones a tenth), and its advance with them.
void Embolden(FT_Face face) {
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    // FreeType counts these lengths in 64ths of a pixel: at 26 pixels per em the strength is 26 *
    // 64 / 13 = 128, which is two pixels.
    const FT_Pos strength = static_cast<FT_Pos>(face->size->metrics.y_ppem) * 64 / 13;
    if (FT_Outline_Embolden(&slot->outline, strength) != 0) return;
    slot->advance.x += strength;
    slot->metrics.horiAdvance += strength;
}

}  // namespace

FontSet::FontSet() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        engine::Log::Error("renderer: FreeType did not start; text is not drawn");
        return;
    }
    library_ = library;
    for (const FontFile& font : SystemFonts()) {
        if (std::find(files_.begin(), files_.end(), font.file) != files_.end()) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library, font.file.c_str(), font.index, &face) != 0) {
            engine::Log::Warning("renderer: cannot open the font \"{}\"", font.file);
            continue;
        }
        // The three vectors grow together, so one index finds a face, its path and its flag; a
        // font that failed to open takes no place in them.
        faces_.push_back(face);
        files_.push_back(font.file);
        emboldened_.push_back((face->style_flags & FT_STYLE_FLAG_BOLD) == 0);
    }
    if (faces_.empty()) engine::Log::Error("renderer: no font found; text is not drawn");
}

FontSet::~FontSet() {
    // Faces are closed first because FT_Done_FreeType also destroys the faces still open in the
    // library.
    for (void* face : faces_) FT_Done_Face(Face(face));
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontSet::SetSize(void* face, int pixelSize) {
    FT_Set_Pixel_Sizes(Face(face), 0, static_cast<FT_UInt>(std::max(pixelSize, 1)));
}

FontSet::Bitmap FontSet::Render(char32_t codepoint, int pixelSize) {
    Bitmap bitmap;
    if (faces_.empty()) return bitmap;
    // When no face has the codepoint both values end as 0, and glyph 0 of the first face is its
    // "missing" glyph.
    std::size_t chosen = 0;
    FT_UInt index = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        index = FT_Get_Char_Index(Face(faces_[i]), codepoint);
        if (index != 0) {
            chosen = i;
            break;
        }
    }
    FT_Face face = Face(faces_[chosen]);
    SetSize(faces_[chosen], pixelSize);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return bitmap;
    // Thickening works on the outline, so it has to come after loading and before rendering, which
    // replaces the outline with a bitmap.
    if (emboldened_[chosen]) Embolden(face);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
    const FT_GlyphSlot slot = face->glyph;
    bitmap.width = static_cast<int>(slot->bitmap.width);
    bitmap.height = static_cast<int>(slot->bitmap.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.advance = static_cast<float>(slot->advance.x) / 64.0f;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    for (int row = 0; row < bitmap.height; ++row) {
        // Source rows start `pitch` bytes apart, which can be more than the width; the copy packs
        // them without gaps.
        const unsigned char* source = slot->bitmap.buffer + row * slot->bitmap.pitch;
        std::copy(source, source + bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

float FontSet::LineHeight(int pixelSize) {
    if (faces_.empty()) return static_cast<float>(pixelSize);
    SetSize(faces_.front(), pixelSize);
    return static_cast<float>(Face(faces_.front())->size->metrics.height) / 64.0f;
}

float FontSet::Ascent(int pixelSize) {
    if (faces_.empty()) return static_cast<float>(pixelSize);
    SetSize(faces_.front(), pixelSize);
    return static_cast<float>(Face(faces_.front())->size->metrics.ascender) / 64.0f;
}

}  // namespace harbour::render
