#include "engine/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace harbour::engine {
namespace {

[[noreturn]] void Fail(int code, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(code, std::generic_category(), what + " \"" + path.string() + "\"");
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

void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) Fail(errno, "cannot open folder", folder);
    if (::fsync(dir.get()) != 0) Fail(errno, "cannot flush folder", folder);
}

}  // namespace

std::optional<std::vector<std::byte>> DurableFile::Read(const std::filesystem::path& path, size_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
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
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.get() < 0) Fail(errno, "cannot create", temporary);
        size_t written = 0;
        while (written < data.size()) {
            const ssize_t count = ::write(file.get(), data.data() + written, data.size() - written);
            if (count < 0) {
                if (errno == EINTR) continue;
                Fail(errno, "cannot write", temporary);
            }
            written += static_cast<size_t>(count);
        }
        if (::fsync(file.get()) != 0) Fail(errno, "cannot flush", temporary);
        if (file.Close() != 0) Fail(errno, "cannot close", temporary);
    }
    if (backup) {
        // A hard link keeps `path` in place while the backup is made; where links are not
        // supported the current file is renamed to the backup instead.
        if (::unlink(backup->c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", *backup);
        if (::link(path.c_str(), backup->c_str()) != 0) {
            if (errno != ENOENT && ::rename(path.c_str(), backup->c_str()) != 0 && errno != ENOENT) {
                Fail(errno, "cannot keep a backup of", path);
            }
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail(errno, "cannot replace", path);
    SyncFolder(path);
}

}  // namespace harbour::engine
