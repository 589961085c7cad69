#pragma once

#include <string>
#include <vector>

namespace harbour::render {

// A font file and the face in it.
struct FontFile {
    std::string file;
    int index = 0;
};

// The faces that text is drawn with, in the order they are asked for glyphs: a bold sans-serif
// face for Latin text, then one with Chinese glyphs. The desktop asks fontconfig; the web build
// gives the fonts that its page ships. Empty when none is found (logged).
std::vector<FontFile> SystemFonts();

}  // namespace harbour::render
