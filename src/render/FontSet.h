#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harbour::render {

// The fonts that text is drawn with, as SystemFonts() names them: a bold sans-serif face for
// Latin text and a bold face with Chinese glyphs for what the first one lacks (a regular one
// emboldened when no bold is installed, so that both scripts in one line have one weight).
// Without any font the set is empty and draws nothing (logged once).
class FontSet {
public:
    // One glyph drawn at a pixel size: a coverage bitmap (one byte per pixel, rows top to
    // bottom) placed `left` pixels right of the pen and `top` pixels above the baseline.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float advance = 0.0f;
        std::vector<std::uint8_t> coverage;
    };

    FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    bool empty() const { return faces_.empty(); }
    // The files found, in the order they are asked for glyphs.
    const std::vector<std::string>& files() const { return files_; }

    // The glyph of `codepoint` from the first face that has it (the first face's "missing"
    // glyph when none has it).
    Bitmap Render(char32_t codepoint, int pixelSize);
    // Distance between baselines and from the top of a line to its baseline.
    float LineHeight(int pixelSize);
    float Ascent(int pixelSize);

private:
    void SetSize(void* face, int pixelSize);

    void* library_ = nullptr;
    std::vector<void*> faces_;
    // Per face: drawn emboldened (a regular face standing in for a bold one).
    std::vector<bool> emboldened_;
    std::vector<std::string> files_;
};

}  // namespace harbour::render
