#include "engine/services/SmallFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include "engine/web/Browser.hpp"
#endif

namespace sr::files {
namespace {

// In a page the files reach the browser's storage only when it is asked to copy them there.
void KeepInBrowser() {
#ifdef __EMSCRIPTEN__
    web::FlushFiles();
#endif
}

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

private:
    int fd_;
};

/// Writes everything and flushes it; returns the errno of the first failure, or 0.
int WriteDurably(int fd, const std::vector<uint8_t>& bytes) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

Result<std::vector<uint8_t>> ReadSmallFile(const std::filesystem::path& path, size_t maxBytes,
                                           std::string_view kind) {
    // Without blocking: a FIFO (or a device) at the path must not hold the game up at its open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return Error{"no such file", true};
        return Error{"cannot open: " + Reason(errno)};
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Error{"cannot read: " + Reason(errno)};
    if (!S_ISREG(info.st_mode)) return Error{"not a regular file"};
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return Error{std::to_string(info.st_size) + " bytes, more than " +
                     (kind.empty() ? std::to_string(maxBytes) : std::string(kind) + " can be")};
    // At most the size the file had when it was opened, so a file that grows meanwhile still
    // ends the read.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{"cannot read: " + Reason(errno)};
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

Result<> CreatePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return {};
        return Error{"cannot create the folder " + folder.string() + ": a file of that name is in the way"};
    }
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder)
        if (Result<> made = CreatePrivateFolders(parent); !made) return made;
    // mkdir takes the umask off the mode; a folder this makes is its user's alone all the same.
    if (::mkdir(folder.c_str(), 0700) != 0) {
        if (errno == EEXIST) return {};
        return Error{"cannot create the folder " + folder.string() + ": " + Reason(errno)};
    }
    if (::chmod(folder.c_str(), 0700) != 0)
        return Error{"cannot make the folder " + folder.string() + " private: " + Reason(errno)};
    return {};
}

AtomicFileWrite::AtomicFileWrite(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFileWrite::~AtomicFileWrite() {
    Discard();
}

void AtomicFileWrite::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

Result<> AtomicFileWrite::Begin() {
    if (Result<> folder = CreatePrivateFolders(target_.parent_path()); !folder) return folder;
    // mkostemp creates the file exclusively with mode 0600: no other writer ever shares it.
    std::string pattern = target_.string() + ".tmp-XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        return Error{"cannot create a temporary file for " + target_.filename().string() + ": " +
                     Reason(errno)};
    temp_ = pattern;
    return {};
}

Result<> AtomicFileWrite::Write(const std::vector<uint8_t>& bytes) {
    if (fd_ < 0) return Error{"cannot write " + target_.filename().string() + ": no temporary file"};
    int error = WriteDurably(fd_, bytes);
    if (error == 0 && ::close(fd_) != 0) error = errno;
    fd_ = -1;
    if (error != 0) {
        std::string name = temp_.filename().string();
        Discard();
        return Error{"cannot write " + name + ": " + Reason(error)};
    }
    written_ = true;
    return {};
}

Result<> AtomicFileWrite::Commit() {
    if (!written_) {
        Discard();
        return Error{"cannot replace " + target_.filename().string() + ": nothing was written"};
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        int error = errno;
        Discard();
        return Error{"cannot replace " + target_.filename().string() + ": " + Reason(error)};
    }
    temp_.clear();
    written_ = false;
    // The rename is only durable once the folder itself is on the disk.
    Descriptor dir(::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    KeepInBrowser();
    return {};
}

Result<> WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    AtomicFileWrite write(path);
    Result<> step = write.Begin();
    if (step) step = write.Write(bytes);
    if (step) step = write.Commit();
    return step;
}

namespace {

/// The copies of `path` kept aside under `suffix`, oldest first (by the time each was moved: the
/// link that keeps it changes its inode's status time).
std::vector<std::filesystem::path> CopiesAside(const std::filesystem::path& path, std::string_view suffix) {
    const std::string base = path.filename().string() + std::string(suffix);
    std::vector<std::pair<struct timespec, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name != base && (name.rfind(base + "-", 0) != 0 ||
                             name.find_first_not_of("0123456789", base.size() + 1) != std::string::npos ||
                             name.size() == base.size() + 1))
            continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0) continue;
        found.emplace_back(info.st_ctim, entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec < b.first.tv_sec;
        if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec < b.first.tv_nsec;
        return a.second < b.second;
    });
    std::vector<std::filesystem::path> out;
    out.reserve(found.size());
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

} // namespace

Result<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return std::filesystem::path();
    std::vector<std::filesystem::path> copies = CopiesAside(path, suffix);
    for (size_t i = 0; i + (kKeptAside - 1) < copies.size(); ++i)
        ::unlink(copies[i].c_str());
    for (int n = 1; n <= 2 * kKeptAside; ++n) {
        std::filesystem::path aside = path;
        aside += std::string(suffix) + (n == 1 ? std::string() : "-" + std::to_string(n));
        // A hard link fails when the name is taken, so nothing is overwritten.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            KeepInBrowser();
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return std::filesystem::path();
        // Some file systems have no hard links: rename when the name is free.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            KeepInBrowser();
            return aside;
        }
        return Error{"cannot keep the file aside: " + Reason(errno)};
    }
    return Error{"cannot keep the file aside: no free name"};
}

std::string TightenOwnFolder(const std::filesystem::path& folder, unsigned looseBits) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return {};
    if ((info.st_mode & looseBits & 0777) == 0) return {};
    char was[8];
    std::snprintf(was, sizeof was, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    if (::chmod(folder.c_str(), 0700) != 0)
        return folder.string() + " is open to others (" + was +
               ") and could not be made private: " + Reason(errno);
    return folder.string() + " was open to others (" + was + "); it is now its user's alone (0700)";
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& target, std::chrono::seconds olderThan) {
    const std::string prefix = target.filename().string() + ".tmp-";
    int removed = 0;
    const std::time_t now = ::time(nullptr);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // mkostemp's six characters after the prefix, and only regular files of this user.
        if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())
            continue;
        if (now - info.st_mtime < olderThan.count()) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace sr::files
