#pragma once

#include <optional>
#include <string_view>

namespace harbour::engine {

// The languages the interface is written in. English is the original text of every catalog.
enum class Language { English, SimplifiedChinese };

inline constexpr Language kLanguages[] = {Language::English, Language::SimplifiedChinese};

// The catalog code: "en", "zh_CN" (the catalogs' folder name, and the settings file's value).
constexpr std::string_view LanguageCode(Language language) {
    return language == Language::SimplifiedChinese ? "zh_CN" : "en";
}

// The language by its code; nothing for another text.
constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
    for (Language language : kLanguages)
        if (LanguageCode(language) == code) return language;
    return std::nullopt;
}

// The language's own name, as a menu of languages shows it.
constexpr std::string_view LanguageName(Language language) {
    return language == Language::SimplifiedChinese ? "简体中文" : "English";
}

}  // namespace harbour::engine
