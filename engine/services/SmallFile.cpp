#include "engine/services/SmallFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sr::files {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    /// Closes now; returns the errno of a failed close, or 0.
    int Close() {
        int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

/// Writes everything and flushes it; returns the errno of the first failure, or 0.
int WriteDurably(Descriptor& fd, const std::vector<uint8_t>& bytes) {
    // A temporary file left by a crash keeps its mode through O_TRUNC: set it again.
    if (::fchmod(fd.Get(), 0600) != 0) return errno;
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        ssize_t n = ::write(fd.Get(), data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        data += n;
        size -= static_cast<size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) return errno;
    return fd.Close();
}

} // namespace

ReadResult ReadSmallFile(const std::filesystem::path& path, size_t maxBytes, std::string_view kind) {
    ReadResult result;
    auto unreadable = [&](std::string why) {
        result.status = ReadResult::Status::Unreadable;
        result.error = std::move(why);
        result.bytes.clear();
        return result;
    };
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return result;
        return unreadable("cannot open: " + Reason(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return unreadable("cannot read: " + Reason(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return unreadable(std::to_string(info.st_size) + " bytes, more than " +
                          (kind.empty() ? std::to_string(maxBytes) : std::string(kind) + " can be"));
    result.bytes.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < result.bytes.size()) {
        ssize_t n = ::read(fd.Get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable("cannot read: " + Reason(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    result.bytes.resize(got);
    result.status = ReadResult::Status::Read;
    return result;
}

std::string WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    if (ec) return "cannot create the folder " + folder.string() + ": " + ec.message();

    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd.Get() < 0) return "cannot create " + temp.filename().string() + ": " + Reason(errno);
        int error = WriteDurably(fd, bytes);
        if (error != 0) {
            ::unlink(temp.c_str());
            return "cannot write " + temp.filename().string() + ": " + Reason(error);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return "cannot replace " + path.filename().string() + ": " + Reason(error);
    }
    // The rename is only durable once the folder itself is on the disk.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return {};
}

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        // A hard link fails when the name is taken, so nothing is overwritten.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return {};
        // Some file systems have no hard links: rename when the name is free.
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        error = "cannot keep the unreadable file aside: " + Reason(errno);
        return {};
    }
    error = "cannot keep the unreadable file aside: no free name";
    return {};
}

} // namespace sr::files
