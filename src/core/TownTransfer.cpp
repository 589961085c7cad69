/*
 * Packs a save file into one line of text and turns such text back into a save. Export checks that
 * the save can be read, then encodes its raw bytes with a mark, a version and a check sum. Import
 * runs the other way: Decode tests each of these, the bytes go to a file beside the save, and only
 * when that file reads back as a town is the old save copied and replaced. The order matters,
 * since a refused text must leave the current save as it was.
 */
#include "core/TownTransfer.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <system_error>

#include "core/ArchiveMgr.h"
#include "core/DeTime.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace harbour {

namespace {

// A character's position is its 6-bit value, from 0 for A to 63 for /. Base64 indexes the string
// and FromBase64 searches it, so the order must not change.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kVersion = 1;

// CRC-32 (the polynomial of zip and PNG).
uint32_t Crc32(std::span<const std::byte> bytes) {
    // Built once, on the first call. An entry is one byte value after eight single-bit steps: 128
    // is shifted down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFU;
    for (std::byte b : bytes) crc = table[(crc ^ std::to_integer<uint32_t>(b)) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

std::string Base64(std::span<const std::byte> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes give 24 bits and so four characters; a missing byte counts as zero bits and
    // shows as '='. The bytes 0x48 0x69 form 0x486900, which splits into 18, 6 and 36 and is
    // written "SGk=".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = std::to_integer<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= std::to_integer<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= std::to_integer<uint32_t>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63U];
        out += kAlphabet[(group >> 12) & 63U];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63U] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63U] : '=';
    }
    return out;
}

std::vector<std::byte> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw TransferError("the text is damaged: its length is cut short");
    std::vector<std::byte> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding is accepted only as the third or fourth character of the last group, and
            // nothing but more padding may follow it; elsewhere '=' is not in the alphabet and is
            // refused below. "SGk=" has one, so two bytes come out.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const size_t value = kAlphabet.find(c);
            if (value == std::string_view::npos || padding > 0)
                throw TransferError(fmt::format("the text is damaged: \"{}\" cannot stand in it", c));
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        out.push_back(static_cast<std::byte>((group >> 16) & 0xFFU));
        if (padding < 2) out.push_back(static_cast<std::byte>((group >> 8) & 0xFFU));
        if (padding < 1) out.push_back(static_cast<std::byte>(group & 0xFFU));
    }
    return out;
}

}  // namespace

std::string TownTransfer::Encode(std::span<const std::byte> save) {
    return fmt::format("{} {} {:08x} {}\n", kMagic, kVersion, Crc32(save), Base64(save));
}

std::vector<std::byte> TownTransfer::Decode(std::string_view text) {
    // Words: the mark, the version, the check sum; the rest is the base64, white space dropped.
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            // White space ends only the first three words. After them it is skipped, so a body
            // wrapped over several lines gathers into a single fourth word.
            if (!word.empty() && words.size() < 3) {
                words.push_back(word);
                word.clear();
            }
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    if (words.empty() || words[0] != kMagic)
        throw TransferError(fmt::format(
            "this is not an exported Harbour Town save: the text should begin with \"{}\"", kMagic));
    // Has to come before words[1] to words[3] are used. The encoding of an empty save has no
    // fourth word and is refused here too.
    if (words.size() < 4) throw TransferError("the text is damaged: it ends before the town");
    if (words[1] != std::to_string(kVersion))
        throw TransferError(
            fmt::format("the town was exported in format {}, which this version does not read", words[1]));
    const std::string& body = words[3];
    // The base64 length of the largest save, tested before anything is decoded. For a limit of 5
    // bytes it would be (5 + 2) / 3 * 4 = 8 characters.
    if (body.size() > (ArchiveMgr::kMaxSaveBytes + 2) / 3 * 4)
        throw TransferError("the text is far larger than any town");
    std::vector<std::byte> bytes = FromBase64(body);
    // Compared as text, so the sum has to be eight lower-case hex digits, as Encode writes it.
    if (fmt::format("{:08x}", Crc32(bytes)) != words[2])
        throw TransferError(
            "the text is damaged: its check sum does not match (a character was lost or changed)");
    return bytes;
}

std::string TownTransfer::Export(const std::filesystem::path& saveFile) {
    ArchiveMgr::ReadFile(saveFile.string());  // only a readable save leaves
    // The file's own bytes are exported, not a town written anew, so that Import can restore it
    // byte for byte.
    const auto bytes = engine::DurableFile::Read(saveFile, ArchiveMgr::kMaxSaveBytes);
    if (!bytes) throw std::runtime_error("no save file at \"" + saveFile.string() + "\"");
    return Encode(*bytes);
}

TownTransfer::Imported TownTransfer::Import(const std::filesystem::path& saveFile, std::string_view text) {
    const std::vector<std::byte> bytes = Decode(text);
    // Read back from a file of its own before anything else is touched.
    const std::filesystem::path incoming = saveFile.string() + ".import";
    engine::DurableFile::Replace(incoming, bytes);
    Imported imported;
    try {
        imported.status = ArchiveMgr::ReadFile(incoming.string());
    } catch (const std::exception& error) {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing in place of the TransferError below.
        std::filesystem::remove(incoming, ignored);
        throw TransferError(std::string("the text holds no town this game can read: ") + error.what());
    }
    std::error_code missing;
    if (std::filesystem::exists(saveFile, missing)) {
        imported.backup =
            engine::DurableFile::UnusedPath(saveFile.string() + ".before-import-" +
                                            std::to_string(static_cast<long long>(DeTime::GetTimeStamp())));
        // Has to come before Promote, which puts the incoming file in the place of the current
        // save.
        engine::DurableFile::Duplicate(saveFile, imported.backup);
    }
    engine::DurableFile::Promote(incoming, saveFile, saveFile.string() + ".bak");
    engine::Log::Info(
        "import: a town was imported{}",
        imported.backup.empty() ? "" : "; the previous save is kept as " + imported.backup.string());
    return imported;
}

}  // namespace harbour
