#include "render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"

namespace harbour::render {

namespace {

// The file and face index that fontconfig picks for a pattern such as "sans-serif:bold".
bool MatchFont(const char* pattern, std::string& file, int& index) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return false;
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (match == nullptr) return false;
    FcChar8* path = nullptr;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr;
    if (found) {
        file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

std::vector<FontFile> SystemFonts() {
    std::vector<FontFile> fonts;
    if (FcInit() == FcFalse) {
        engine::Log::Error("renderer: fontconfig did not start; text is not drawn");
        return fonts;
    }
    // The Latin face is asked for in English: fontconfig would otherwise match the locale's
    // language, and a Chinese locale would draw Latin text in the Chinese face.
    for (const char* pattern : {"sans-serif:bold:lang=en", "sans-serif:bold:lang=zh-cn"}) {
        FontFile font;
        if (MatchFont(pattern, font.file, font.index)) fonts.push_back(std::move(font));
    }
    // Only the file names are kept; fontconfig's configuration and caches go.
    FcFini();
    return fonts;
}

}  // namespace harbour::render
