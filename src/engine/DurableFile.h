#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace harbour::engine {

// Whole-file reads, and replacement of a file that a crash at any moment cannot leave half
// written. Failures throw std::system_error whose message names the file. A path that is a
// symbolic link is refused (ELOOP), for reading and for replacing: it could lead the game to
// read or write outside its folder.
class DurableFile {
public:
    // The file operations that reach the disk, in the order a caller makes them.
    enum class Operation { Open, Write, Flush, Close, Link, Rename, Remove, FlushFolder };

    // Called before each operation with its kind and the path it acts on. It may throw (the
    // process stops there, as a kill would stop it) or return an errno value to make the
    // operation fail with it; 0 lets it run. Tests inject faults through it.
    using Hook = std::function<int(Operation, const std::filesystem::path&)>;
    static void SetHook(Hook hook);

    // Whether files and folders are flushed to disk (on by default). Without it a replacement
    // still appears whole to readers, but a power cut may lose it: only for a folder that is
    // thrown away when the process ends, as a headless run's scratch folder is.
    static void SetFlushing(bool flush);

    // The file's bytes, or nothing when it does not exist. A file larger than `maxBytes` is an
    // error (EFBIG), and so is anything that is not a regular file (EINVAL; a FIFO is never
    // waited on).
    static std::optional<std::vector<std::byte>> Read(const std::filesystem::path& path, size_t maxBytes);

    // Writes `data` to TemporaryOf(path), flushed to disk, then Promote()s it. The temporary
    // file is created new: a regular file a stopped write left there is removed first, and
    // anything else there (a link, a FIFO, a folder) makes the write fail without waiting.
    static void Replace(const std::filesystem::path& path, std::span<const std::byte> data,
                        const std::optional<std::filesystem::path>& backup = std::nullopt);

    // Makes the complete file `temporary` the new `path`. When a `backup` path is given and
    // `path` exists, the current file first becomes the backup (a hard link, or a copy where
    // the file system has none), replacing the old backup in one rename. `path` is never
    // missing while it existed, so at every moment the folder holds the latest complete file.
    static void Promote(const std::filesystem::path& temporary, const std::filesystem::path& path,
                        const std::optional<std::filesystem::path>& backup = std::nullopt);

    // A copy of `from` at `to` that appears whole (through a flushed temporary file and a
    // rename): a hard link where possible, else the bytes copied.
    static void Duplicate(const std::filesystem::path& from, const std::filesystem::path& to);

    // Renames in one step and flushes the folder.
    static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // `stem`, else "<stem>-2" up to "<stem>-999": the first that does not exist (the last when
    // all do), for a file kept aside under a name no later one takes.
    static std::filesystem::path UnusedPath(const std::filesystem::path& stem);

    // "<path>.tmp": where Replace writes before the rename.
    static std::filesystem::path TemporaryOf(const std::filesystem::path& path);
};

}  // namespace harbour::engine
