#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameStatus.h"

namespace harbour {

// A text that is not a town's export, or one damaged on the way; the message says which.
class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A town carried to another machine as text: "harbour-town-save 1 <CRC-32> <base64 of the save
// file's bytes>". White space inside the text is ignored (a mail or chat may wrap it).
namespace TownTransfer {

inline constexpr const char* kMagic = "harbour-town-save";
inline constexpr const char* kExportFile = "town-export.txt";

std::string Encode(std::span<const std::byte> save);
// The save's bytes; throws TransferError naming what is wrong.
std::vector<std::byte> Decode(std::string_view text);

// The text of the save file at `saveFile`; throws std::runtime_error (a missing or unreadable
// save is not exported).
std::string Export(const std::filesystem::path& saveFile);

struct Imported {
    GameStatus status;
    // Where the save it replaced is kept; empty when there was none.
    std::filesystem::path backup;
};
// Makes the town of `text` the save at `saveFile`, byte for byte. The current save is kept as
// "<save>.before-import-<seconds since 1970>" and as the usual "<save>.bak". Throws
// TransferError for a damaged or foreign text (nothing is changed), std::system_error when a
// file cannot be written.
Imported Import(const std::filesystem::path& saveFile, std::string_view text);

}  // namespace TownTransfer
}  // namespace harbour
