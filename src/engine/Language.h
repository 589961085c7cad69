#pragma once

#include <string>

namespace harbour::engine {

// A language of the interface by its catalog code ("zh_CN": the catalogs' folder name and the
// settings file's value). English ("en") is the original text of every catalog and needs none;
// the others are those of po/LINGUAS, found by their catalogs (Translation::Available).
struct Language {
    static constexpr const char* kEnglishCode = "en";

    std::string code = kEnglishCode;

    static Language English() { return {}; }
    bool isEnglish() const { return code == kEnglishCode; }
    bool operator==(const Language&) const = default;
};

}  // namespace harbour::engine
