#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/PluralRule.h"

namespace harbour::engine {

// A catalog that is not a compiled gettext catalog, or is cut short; the message says where.
class MessageCatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The translations of one compiled GNU gettext catalog (a .mo file, either byte order), by
// original text. The header entry (empty original) gives the plural rule; a plural entry is
// found by its singular, its first form as its translation and all its forms by count.
class MessageCatalog {
public:
    // Throws MessageCatalogError for bytes that are not a catalog.
    // Entries whose translation has a placeholder other than "{}" ("{{" and "}}" are braces)
    // are left out with a log line: the text shows in English.
    static MessageCatalog Parse(std::span<const std::byte> bytes);
    // Whether every placeholder of `text` is plain: "{}" or "{0}", with at most a fill, an
    // alignment and a width under 100 ("{1:02}", "{:>9}"), so that no translation can ask for
    // megabytes of padding.
    static bool PlainPlaceholders(std::string_view text);
    // Nothing when the file is missing; an unreadable or damaged one is logged and skipped.
    static std::optional<MessageCatalog> Read(const std::filesystem::path& file);

    // The translation of `original`, or nullptr.
    const std::string* Find(std::string_view original) const;
    // The form that the catalog's plural rule picks for count `n` of the plural entry whose
    // singular is `singular`, or nullptr (no such entry, or the entry lacks that form).
    const std::string* FindPlural(std::string_view singular, std::uint64_t n) const;
    std::size_t size() const { return messages_.size(); }
    const PluralRule& pluralRule() const { return rule_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> messages_;
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> plurals_;
    PluralRule rule_;
};

}  // namespace harbour::engine
