/*
 * Chooses a language and looks up texts in its message catalogs, one for the game and one for
 * config. Use loads both into a single process-wide table and announces a change of language; the
 * text lookups read that table and fall back to English when it has no entry. FromEnvironment
 * picks a language by matching the locale variables against the folders that hold a game catalog.
 * Nothing here locks the table, so Use must not overlap a lookup on another thread.
 */
#include "engine/Translation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/MessageCatalog.h"
#include "engine/Resources.h"

namespace harbour::engine {

namespace {

struct Table {
    Language language;
    // Where the catalogs in use were read from.
    std::filesystem::path folder;
    // Both catalogs are empty for English and when their file could not be read; lookups then give
    // the English text.
    std::optional<MessageCatalog> game;
    std::optional<MessageCatalog> config;
};

// Built on the first call, so it is ready however early a text is asked for.
Table& TheTable() {
    static Table table;
    return table;
}

std::optional<MessageCatalog> ReadCatalog(const std::filesystem::path& folder, Language language,
                                          const char* domain) {
    const auto file = folder / language.code / "LC_MESSAGES" / (std::string(domain) + ".mo");
    auto catalog = MessageCatalog::Read(file);
    // A missing catalog is not fatal: the empty result is stored, and the other domain can still
    // be translated.
    if (!catalog) Log::Warning("no catalog {}; its texts show in English", file.string());
    return catalog;
}

// Returns a copy, so the text stays valid after Use drops the catalog it came from.
std::string Lookup(const std::optional<MessageCatalog>& catalog, std::string_view english) {
    if (catalog) {
        // The whole key is tried first, context included, since the same English text may have a
        // different translation in each context.
        if (const std::string* found = catalog->Find(english)) return *found;
    }
    // A key with a context ("context\004english") shows its English text.
    if (const std::size_t end = english.find('\x04'); end != std::string_view::npos)
        english.remove_prefix(end + 1);
    return std::string(english);
}

}  // namespace

// Collects the wanted locales in order of preference and returns the first that is available. With
// "fr_CA:de" and only "de" available, "fr_CA" and "fr" both miss and "de" is chosen.
Language Translation::FromLocale(const char* language, const char* lcAll, const char* lcMessages,
                                 const char* lang, const std::vector<Language>& available) {
    std::vector<std::string_view> wanted;
    if (language != nullptr) {
        for (std::string_view rest = language; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            wanted.push_back(rest.substr(0, colon));
            // The last piece has no colon, which empties the rest and ends the loop. Empty pieces,
            // as in "de::fr", are kept here and match nothing below.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // Only the first of these that is set and not empty counts, so LC_ALL hides the other two.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        wanted.push_back(value);
        break;
    }
    for (std::string_view entry : wanted) {
        // "zh_CN.UTF-8@modifier": the code is "zh_CN", its language "zh".
        const std::string_view code = entry.substr(0, entry.find_first_of(".@"));
        const std::string_view part = code.substr(0, code.find('_'));
        // English needs no catalog, so it ends the search even when later entries are available.
        if (part == Language::kEnglishCode) return Language::English();
        // The full code goes first: "pt_BR" prefers its own catalog and settles for "pt".
        for (const std::string_view match : {code, part}) {
            const auto found = std::find_if(available.begin(), available.end(),
                                            [match](const Language& each) { return each.code == match; });
            if (!match.empty() && found != available.end()) return *found;
        }
    }
    return Language::English();
}

Language Translation::FromEnvironment() {
    return FromLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                      std::getenv("LANG"), Available());
}

std::vector<Language> Translation::Available() {
    return Available(CatalogFolder());
}

std::vector<Language> Translation::Available(const std::filesystem::path& folder) {
    std::vector<Language> languages;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the list is then English alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string code = entry.path().filename().string();
        // A language counts only if it has the game catalog; the config one is not checked.
        // English is skipped because it is added below.
        if (code != Language::kEnglishCode &&
            std::filesystem::is_regular_file(
                entry.path() / "LC_MESSAGES" / (std::string(kGameDomain) + ".mo"), error))
            languages.push_back({code});
    }
    // Directory order is unspecified, so sorting keeps the list stable. English goes in afterwards
    // to stay first.
    std::sort(languages.begin(), languages.end(),
              [](const Language& a, const Language& b) { return a.code < b.code; });
    languages.insert(languages.begin(), Language::English());
    return languages;
}

std::string Translation::NameOf(const Language& language) {
    return NameOf(language, CatalogFolder());
}

// Reads the catalog from disk on each call and leaves the table alone, so it can name languages
// that are not in use.
std::string Translation::NameOf(const Language& language, const std::filesystem::path& folder) {
    // TRANSLATORS: the name of your language, written in it ("Deutsch", "简体中文"), as the
    // settings show it.
    const std::string key = NC_("the name of this language, written in it", "English");
    if (language.isEnglish()) return Lookup(std::nullopt, key);
    const auto catalog =
        MessageCatalog::Read(folder / language.code / "LC_MESSAGES" / (std::string(kGameDomain) + ".mo"));
    // Lookup is avoided here because on a miss it would call another language "English"; the code
    // is shown instead.
    const std::string* name = catalog ? catalog->Find(key) : nullptr;
    return name != nullptr ? *name : language.code;
}

Language Translation::current() {
    return TheTable().language;
}

void Translation::Use(Language language) {
    Use(language, CatalogFolder());
}

void Translation::Use(Language language, const std::filesystem::path& folder) {
    Table& table = TheTable();
    const bool changed = language != table.language;
    // The same language from another folder is read again, but raises no event. A catalog that
    // failed to load is not retried by an identical call.
    if (!changed && folder == table.folder) return;  // read already
    table.language = language;
    table.folder = folder;
    table.game.reset();
    table.config.reset();
    if (!language.isEnglish()) {
        table.game = ReadCatalog(folder, language, kGameDomain);
        table.config = ReadCatalog(folder, language, kConfigDomain);
    }
    // Raised last, so that listeners asking for texts already get the new language.
    if (changed) changedEvent().Invoke();
}

std::string Translation::Text(std::string_view english) {
    return Lookup(TheTable().game, english);
}

// The catalog is searched by the singular alone and picks the form for n. Without an entry the
// English rule applies: 1 takes the singular, 0 and the rest the plural.
std::string Translation::PluralText(std::string_view singular, std::string_view plural, std::uint64_t n) {
    if (const auto& catalog = TheTable().game) {
        if (const std::string* found = catalog->FindPlural(singular, n)) return *found;
    }
    return std::string(n == 1 ? singular : plural);
}

std::string Translation::ConfigText(std::string_view english) {
    return Lookup(TheTable().config, english);
}

// Prefers the folder placed relative to the executable, if it exists, and otherwise returns the
// installed one without checking it.
std::filesystem::path Translation::CatalogFolder() {
    if (const auto exe = Resources::ExecutableFolder(); !exe.empty()) {
        const auto beside = (exe / HARBOUR_CATALOGS_BESIDE_EXECUTABLE).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return HARBOUR_INSTALLED_CATALOGS_DIR;
}

// Created on first use, so listeners can register before any language is loaded.
Event<>& Translation::changedEvent() {
    static Event<> event;
    return event;
}

}  // namespace harbour::engine
