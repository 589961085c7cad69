#include "engine/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace harbour::engine {
namespace {

DurableFile::Hook& TheHook() {
    static DurableFile::Hook hook;
    return hook;
}

// Read by the save worker as well as the main thread.
std::atomic<bool> flushing{true};

[[noreturn]] void Fail(int code, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(code, std::generic_category(), what + " \"" + path.string() + "\"");
}

// Runs the hook for an operation; a non-zero result is the operation's errno.
bool Allowed(DurableFile::Operation operation, const std::filesystem::path& path) {
    if (!TheHook()) return true;
    const int code = TheHook()(operation, path);
    if (code == 0) return true;
    errno = code;
    return false;
}

// Closes a descriptor on every path out of a scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, reporting the error that a deferred write may surface only here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

using Operation = DurableFile::Operation;

int OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    if (!Allowed(Operation::Open, path)) return -1;
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

void SyncFolder(const std::filesystem::path& file) {
    if (!flushing.load(std::memory_order_relaxed)) return;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    Descriptor dir(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (dir.get() < 0) Fail(errno, "cannot open folder", folder);
    if (!Allowed(Operation::FlushFolder, folder) || ::fsync(dir.get()) != 0) {
        Fail(errno, "cannot flush folder", folder);
    }
}

// Writes `data` to a file created new at `path` (never through a link, a FIFO or an older
// file: those make the creation fail), flushed to disk.
void WriteNew(const std::filesystem::path& path, std::span<const std::byte> data) {
    Descriptor file(OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644));
    if (file.get() < 0) Fail(errno, "cannot create", path);
    size_t written = 0;
    while (written < data.size()) {
        if (!Allowed(Operation::Write, path)) Fail(errno, "cannot write", path);
        const ssize_t count = ::write(file.get(), data.data() + written, data.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot write", path);
        }
        written += static_cast<size_t>(count);
    }
    if (flushing.load(std::memory_order_relaxed) &&
        (!Allowed(Operation::Flush, path) || ::fsync(file.get()) != 0))
        Fail(errno, "cannot flush", path);
    if (!Allowed(Operation::Close, path) || file.Close() != 0) Fail(errno, "cannot close", path);
}

void RemoveIfPresent(const std::filesystem::path& path) {
    if ((!Allowed(Operation::Remove, path) || ::unlink(path.c_str()) != 0) && errno != ENOENT) {
        Fail(errno, "cannot remove", path);
    }
}

// Removes what a stopped write left at `path` when it is a regular file; anything else there
// (a link, a FIFO, a folder) stays and makes the new file's creation fail.
void RemoveStaleFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) RemoveIfPresent(path);
}

// Refuses to replace or read through a symbolic link: it would lead outside the data folder.
void RefuseLink(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        Fail(ELOOP, "refused: a symbolic link, not a file:", path);
    }
}

void RenameOnly(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Allowed(Operation::Rename, from) || ::rename(from.c_str(), to.c_str()) != 0) {
        Fail(errno, "cannot rename \"" + from.string() + "\" to", to);
    }
}

// Errors of link() that mean the file system has no hard links (FAT, some network mounts).
bool NoHardLinks(int code) {
    return code == EPERM || code == ENOTSUP || code == EOPNOTSUPP || code == EXDEV || code == EMLINK ||
           code == ENOSYS;
}

// Makes `to` a second name of `from`, or a flushed copy of it; `to` must not exist.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (Allowed(Operation::Link, from) && ::link(from.c_str(), to.c_str()) == 0) return;
    if (!NoHardLinks(errno)) Fail(errno, "cannot link \"" + from.string() + "\" to", to);
    // Any size is copied: this is not a read of the save's content.
    const auto bytes = DurableFile::Read(from, static_cast<size_t>(-1));
    if (!bytes) Fail(ENOENT, "cannot copy", from);
    WriteNew(to, *bytes);
}

// Puts a whole copy of `from` at `to`, replacing what was there in one rename.
void KeepCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path next = DurableFile::TemporaryOf(to);
    RemoveIfPresent(next);
    LinkOrCopy(from, next);
    RenameOnly(next, to);
}

}  // namespace

void DurableFile::SetHook(Hook hook) {
    TheHook() = std::move(hook);
}

void DurableFile::SetFlushing(bool flush) {
    flushing.store(flush, std::memory_order_relaxed);
}

std::filesystem::path DurableFile::TemporaryOf(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

std::optional<std::vector<std::byte>> DurableFile::Read(const std::filesystem::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    Descriptor file(OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
    if (file.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) RefuseLink(path);
        Fail(errno, "cannot open", path);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) Fail(errno, "cannot inspect", path);
    if (!S_ISREG(info.st_mode)) Fail(EINVAL, "not a regular file:", path);
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        Fail(EFBIG, "larger than " + std::to_string(maxBytes) + " bytes:", path);
    }
    std::vector<std::byte> bytes;
    // Reads until the end even if the file grew, within the limit.
    std::byte chunk[16384];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot read", path);
        }
        if (count == 0) break;
        if (bytes.size() + static_cast<size_t>(count) > maxBytes) {
            Fail(EFBIG, "larger than " + std::to_string(maxBytes) + " bytes:", path);
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return bytes;
}

void DurableFile::Replace(const std::filesystem::path& path, std::span<const std::byte> data,
                          const std::optional<std::filesystem::path>& backup) {
    const std::filesystem::path temporary = TemporaryOf(path);
    RefuseLink(path);
    RemoveStaleFile(temporary);
    WriteNew(temporary, data);
    Promote(temporary, path, backup);
}

void DurableFile::Promote(const std::filesystem::path& temporary, const std::filesystem::path& path,
                          const std::optional<std::filesystem::path>& backup) {
    RefuseLink(path);
    std::error_code error;
    // The old backup goes only when the new one is whole, in the same rename.
    if (backup && std::filesystem::exists(path, error)) KeepCopy(path, *backup);
    RenameOnly(temporary, path);
    SyncFolder(path);
}

void DurableFile::Duplicate(const std::filesystem::path& from, const std::filesystem::path& to) {
    RefuseLink(from);
    KeepCopy(from, to);
    SyncFolder(to);
}

std::filesystem::path DurableFile::UnusedPath(const std::filesystem::path& stem) {
    std::filesystem::path path = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error) && n < 1000; ++n)
        path = stem.string() + "-" + std::to_string(n);
    return path;
}

void DurableFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    RenameOnly(from, to);
    SyncFolder(to);
}

}  // namespace harbour::engine
