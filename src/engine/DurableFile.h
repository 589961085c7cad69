#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace harbour::engine {

// Whole-file reads, and replacement of a file that a crash at any moment cannot leave half
// written. Failures throw std::system_error whose message names the file.
class DurableFile {
public:
    // The file's bytes, or nothing when it does not exist. A file larger than `maxBytes` is an
    // error (EFBIG).
    static std::optional<std::vector<std::byte>> Read(const std::filesystem::path& path, size_t maxBytes);

    // Writes `data` to "<path>.tmp" in the same folder and flushes it to disk; then, when a
    // `backup` path is given and `path` exists, makes the current file the backup (the old
    // backup goes); then renames the new file over `path` and flushes the folder. At every
    // moment `path` or `backup` holds a complete file.
    static void Replace(const std::filesystem::path& path, std::span<const std::byte> data,
                        const std::optional<std::filesystem::path>& backup = std::nullopt);
};

}  // namespace harbour::engine
