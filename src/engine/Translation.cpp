#include "engine/Translation.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/MessageCatalog.h"
#include "engine/Resources.h"

namespace harbour::engine {

namespace {

struct Table {
    Language language = Language::English;
    // Where the catalogs in use were read from.
    std::filesystem::path folder;
    std::optional<MessageCatalog> game;
    std::optional<MessageCatalog> config;
};

Table& TheTable() {
    static Table table;
    return table;
}

std::optional<MessageCatalog> ReadCatalog(const std::filesystem::path& folder, Language language,
                                          const char* domain) {
    const auto file = folder / LanguageCode(language) / "LC_MESSAGES" / (std::string(domain) + ".mo");
    auto catalog = MessageCatalog::Read(file);
    if (!catalog) Log::Warning("no catalog {}; its texts show in English", file.string());
    return catalog;
}

std::string Lookup(const std::optional<MessageCatalog>& catalog, std::string_view english) {
    if (catalog) {
        if (const std::string* found = catalog->Find(english)) return *found;
    }
    // A key with a context ("context\004english") shows its English text.
    if (const std::size_t end = english.find('\x04'); end != std::string_view::npos)
        english.remove_prefix(end + 1);
    return std::string(english);
}

}  // namespace

Language Translation::FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("zh") ? Language::SimplifiedChinese : Language::English;
    }
    return Language::English;
}

Language Translation::FromEnvironment() {
    return FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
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
    if (!changed && folder == table.folder) return;  // read already
    table.language = language;
    table.folder = folder;
    table.game.reset();
    table.config.reset();
    if (language != Language::English) {
        table.game = ReadCatalog(folder, language, kGameDomain);
        table.config = ReadCatalog(folder, language, kConfigDomain);
    }
    if (changed) changedEvent().Invoke();
}

std::string Translation::Text(std::string_view english) {
    return Lookup(TheTable().game, english);
}

std::string Translation::ConfigText(std::string_view english) {
    return Lookup(TheTable().config, english);
}

std::filesystem::path Translation::CatalogFolder() {
    if (const auto exe = Resources::ExecutableFolder(); !exe.empty()) {
        const auto beside = (exe / HARBOUR_CATALOGS_BESIDE_EXECUTABLE).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return HARBOUR_INSTALLED_CATALOGS_DIR;
}

Event<>& Translation::changedEvent() {
    static Event<> event;
    return event;
}

}  // namespace harbour::engine
