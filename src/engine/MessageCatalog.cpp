/*
 * Turns the bytes of a compiled catalog into lookup maps and answers lookups by original text.
 * Read fetches the file and hands it to Parse, where a Reader checks offsets against the size and
 * yields views into the bytes; Split cuts those views into plural forms, and the maps take copies.
 * Damage surfaces as MessageCatalogError, which Read turns into a log line and an empty result.
 * The plural rule is applied at lookup, so the header entry may stand anywhere in the table.
 */
#include "engine/MessageCatalog.h"

#include <algorithm>
#include <cstdint>
#include <regex>
#include <system_error>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace harbour::engine {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// Far larger than any catalog of this game; a bigger file is not read.
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

// Bounds-checked access to the catalog bytes. It owns nothing: the views it returns are valid only
// as long as the bytes given to it.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {
        // Read while swapped_ is still false, so the first word is taken as little-endian; if it
        // comes out reversed, later words are read the other way round.
        const std::uint32_t magic = Word(0);
        if (magic == kSwappedMagic) {
            swapped_ = true;
        } else if (magic != kMagic) {
            throw MessageCatalogError("not a compiled gettext catalog (wrong magic number)");
        }
    }

    std::uint32_t Word(std::size_t at) const {
        // Written as a subtraction so that a huge `at` cannot wrap around: with 20 bytes, 16
        // passes and 17 throws.
        if (at > bytes_.size() || bytes_.size() - at < 4)
            throw MessageCatalogError("cut short at byte " + std::to_string(at));
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // With swapped_ set, the bytes 00 00 00 05 give 5, since i = 0 takes the last one. The
            // machine's own byte order plays no part.
            const auto byte = static_cast<std::uint32_t>(bytes_[at + (swapped_ ? 3 - i : i)]);
            value |= byte << (8 * i);
        }
        return value;
    }

    // The text of table entry `index` (length, offset) of the table at `table`: a plural
    // entry's texts one after the other, each ended by a NUL but the last.
    std::string_view Entry(std::uint32_t table, std::uint32_t index) const {
        const std::size_t at = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
        const std::uint32_t length = Word(at);
        const std::uint32_t offset = Word(at + 4);
        if (offset > bytes_.size() || bytes_.size() - offset < length)
            throw MessageCatalogError("string " + std::to_string(index) + " lies outside the file");
        return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
    }

private:
    std::span<const std::byte> bytes_;
    bool swapped_ = false;
};

// Yields at least one part, even for an empty text, which is why Parse may call front() unchecked.
std::vector<std::string_view> Split(std::string_view texts) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = texts.find('\0', at);
        parts.push_back(texts.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

}  // namespace

bool MessageCatalog::PlainPlaceholders(std::string_view text) {
    // Accepts "{:010}" (zero flag, width 10) but neither "{:100}" nor "{:.3f}". Built once, at the
    // first call.
    static const std::regex kPlaceholder(R"(\{\d{0,2}(:[<>^]?0?\d{0,2})?\})");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' && text[i] != '}') continue;
        if (i + 1 < text.size() && text[i + 1] == text[i]) {  // "{{" or "}}"
            ++i;
            continue;
        }
        const std::size_t end = text.find('}', i);
        if (text[i] == '}' || end == std::string_view::npos) return false;  // a lone brace
        if (!std::regex_match(text.begin() + static_cast<std::ptrdiff_t>(i),
                              text.begin() + static_cast<std::ptrdiff_t>(end + 1), kPlaceholder))
            return false;
        // Go on after the closing brace, or it would be taken for a lone one.
        i = end;
    }
    return true;
}

MessageCatalog MessageCatalog::Parse(std::span<const std::byte> bytes) {
    const Reader reader(bytes);
    if (const std::uint32_t revision = reader.Word(4); (revision >> 16) > 1)
        throw MessageCatalogError("unknown catalog revision " + std::to_string(revision >> 16));
    const std::uint32_t count = reader.Word(8);
    const std::uint32_t originals = reader.Word(12);
    const std::uint32_t translations = reader.Word(16);
    // A string takes an 8-byte row in both tables, so 160 bytes hold 10 at most. Checked before
    // reserve, which would otherwise allocate whatever a damaged count asks for.
    if (count > bytes.size() / 16) throw MessageCatalogError("claims more strings than the file holds");
    MessageCatalog catalog;
    catalog.messages_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::vector<std::string_view> original = Split(reader.Entry(originals, i));
        const std::vector<std::string_view> forms = Split(reader.Entry(translations, i));
        if (original.front().empty()) {
            // Without a usable rule in the header, rule_ keeps its default.
            if (auto rule = PluralRule::FromHeader(forms.front())) catalog.rule_ = *rule;
            continue;
        }
        // One unsuitable form drops the whole entry, singular and plural alike.
        if (!std::all_of(forms.begin(), forms.end(), PlainPlaceholders)) {
            // A width or precision there could ask for gigabytes of padding in a frame.
            Log::Warning(
                "catalog: the translation of \"{}\" has a placeholder other than {{}}; it shows in English",
                original.front());
            continue;
        }
        // Of two entries with the same original, emplace keeps the first.
        catalog.messages_.emplace(original.front(), forms.front());
        if (original.size() > 1)
            catalog.plurals_.emplace(original.front(), std::vector<std::string>(forms.begin(), forms.end()));
    }
    return catalog;
}

std::optional<MessageCatalog> MessageCatalog::Read(const std::filesystem::path& file) {
    std::optional<std::vector<std::byte>> bytes;
    try {
        bytes = DurableFile::Read(file, kLargestFile);
    } catch (const std::system_error& error) {
        // The message names the file.
        Log::Warning("catalog: {}; not read", error.what());
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    try {
        return Parse(*bytes);
    } catch (const MessageCatalogError& fault) {
        Log::Warning("catalog {}: {}; not used", file.string(), fault.what());
        return std::nullopt;
    }
}

const std::string* MessageCatalog::FindPlural(std::string_view singular, std::uint64_t n) const {
    const auto it = plurals_.find(singular);
    if (it == plurals_.end()) return nullptr;
    // The rule may name a form the entry lacks: with two forms, index 2 gives nullptr. The pointer
    // leads into the catalog and must not outlive it.
    const std::uint32_t form = rule_.Index(n);
    return form < it->second.size() ? &it->second[form] : nullptr;
}

const std::string* MessageCatalog::Find(std::string_view original) const {
    const auto it = messages_.find(original);
    return it == messages_.end() ? nullptr : &it->second;
}

}  // namespace harbour::engine
