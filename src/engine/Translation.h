#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Language.h"
#include "engine/Log.h"

namespace harbour::engine {

// The string table of the interface: every text the player reads is looked up here by its
// English text, in the catalogs of the language in use. A text without a translation shows in
// English. Two catalogs per language: the game's own texts (kGameDomain) and the
// configuration's (kConfigDomain: building names, goods, tasks, tutorial talk), so a modder can
// translate a configuration without touching the game's catalog.
class Translation {
public:
    static constexpr const char* kGameDomain = "harbour-town";
    static constexpr const char* kConfigDomain = "harbour-town-config";

    // The language the environment asks for, among `available` (English first): the first entry
    // of the colon list LANGUAGE, then the first set and non-empty of LC_ALL, LC_MESSAGES and
    // LANG, that names an available language, by its code ("zh_CN", "zh_CN.UTF-8") or its
    // language part ("de_AT" finds "de"); "en..." is English. Nothing found is English, so a
    // Chinese locale without its catalog (zh_TW, zh_HK) plays in English, not in Simplified.
    static Language FromLocale(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang, const std::vector<Language>& available);
    // FromLocale of this process's environment and Available().
    static Language FromEnvironment();
    // English, then every language with a game catalog in CatalogFolder() (or `folder`), by code.
    static std::vector<Language> Available();
    static std::vector<Language> Available(const std::filesystem::path& folder);
    // The language's own name ("简体中文"), as a menu of languages shows it: the translation of
    // "English" in the context "the name of this language, written in it", from its catalog in
    // CatalogFolder() (or `folder`); its code when the catalog does not name it.
    static std::string NameOf(const Language& language);
    static std::string NameOf(const Language& language, const std::filesystem::path& folder);

    static Language current();
    // Makes `language` the one in use, reading its catalogs from CatalogFolder() (English needs
    // none; a missing catalog leaves its texts in English, logged; the same language from the
    // same folder again is not read again); raises changedEvent when the language changes.
    static void Use(Language language);
    // As Use, with the catalogs under `folder` ("<folder>/<code>/LC_MESSAGES/<domain>.mo").
    static void Use(Language language, const std::filesystem::path& folder);

    // The text in the language in use (the game's catalog, the configuration's); a key made by
    // NC_ without a translation gives its English text.
    static std::string Text(std::string_view english);
    static std::string ConfigText(std::string_view english);
    // The game's text for count `n` (gettext's ngettext): the form that the catalog's plural
    // rule picks, else English's (`singular` for 1, `plural` otherwise).
    static std::string PluralText(std::string_view singular, std::string_view plural, std::uint64_t n);

    // The folder of the compiled catalogs: "../share/locale" beside the executable (a build
    // tree, or an installed tree moved as a whole), else the installed one compiled in.
    static std::filesystem::path CatalogFolder();

    static Event<>& changedEvent();
};

// The game's text `english` in the language in use.
inline std::string Tr(std::string_view english) {
    return Translation::Text(english);
}
namespace detail {
// `translated` filled with `args`; `english` filled instead when the translation's placeholders
// do not fit (logged).
template <class... Args>
std::string FormatTranslated(const std::string& translated, std::string_view english, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(translated), args...);
    } catch (const fmt::format_error& error) {
        Log::Warning("translation of \"{}\" does not fit its placeholders ({}); shown in English", english,
                     error.what());
        return fmt::format(fmt::runtime(english), std::forward<Args>(args)...);
    }
}
}  // namespace detail

// The game's text `english` with "{}" placeholders, in the language in use, filled with `args`.
// A translation whose placeholders do not fit falls back to the English text (logged).
template <class... Args>
std::string TrFormat(std::string_view english, Args&&... args) {
    return detail::FormatTranslated(Translation::Text(english), english, std::forward<Args>(args)...);
}
// The game's text for count `n` in the language in use (`singular` for one in English,
// `plural` for any other count).
inline std::string NTr(std::string_view singular, std::string_view plural, std::uint64_t n) {
    return Translation::PluralText(singular, plural, n);
}
// NTr with "{}" placeholders, filled with `args` (the count among them where the text shows it).
// A translation whose placeholders do not fit falls back to the English form (logged).
template <class... Args>
std::string NTrFormat(std::string_view singular, std::string_view plural, std::uint64_t n, Args&&... args) {
    return detail::FormatTranslated(Translation::PluralText(singular, plural, n), n == 1 ? singular : plural,
                                    std::forward<Args>(args)...);
}
// A configuration text in the language in use.
inline std::string TrConfig(std::string_view english) {
    return Translation::ConfigText(english);
}
// Marks a text for the catalog that is translated where it is shown, not here.
constexpr const char* N_(const char* english) {
    return english;
}
// Marks a text with a context (the catalog's msgctxt), for an English word that means two
// things: the key "context\004english" that Tr looks up; without a translation the English
// text shows.
inline std::string NC_(std::string_view context, std::string_view english) {
    return std::string(context) + '\x04' + std::string(english);
}

}  // namespace harbour::engine
