#include "game/SaveFile.hpp"

#include "game/PlayerDataRecord.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

/// Closes a descriptor when it goes out of scope, unless handed over.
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

/// Writes everything and flushes it to the disk; returns the errno of the first failure, or 0.
int WriteDurably(Descriptor& fd, const std::vector<uint8_t>& bytes) {
    // A file left from an earlier crash keeps its mode through O_TRUNC: set it again.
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

/// Moves `file` to the first free name of "<file>.unreadable", "<file>.unreadable-2", ...
/// without replacing anything. Returns the new path, or an empty one with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        // A hard link fails when the name is taken, so nothing is overwritten.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            ::unlink(file.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return {}; // nothing there to keep
        // Some file systems have no hard links: rename when the name is free.
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        error = "cannot keep the unreadable file aside: " + Reason(errno);
        return {};
    }
    error = "cannot keep the unreadable file aside: no free name";
    return {};
}

} // namespace

std::filesystem::path SaveFilePath(const std::filesystem::path& folder) {
    return folder / kSaveFileName;
}

LoadResult ReadSaveFile(const std::filesystem::path& folder) {
    LoadResult result;
    const std::filesystem::path path = SaveFilePath(folder);
    auto unreadable = [&](std::string why) {
        result.status = LoadResult::Status::Unreadable;
        result.error = std::move(why);
        return result;
    };
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return result; // first launch, or the file was removed
        return unreadable("cannot open: " + Reason(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return unreadable("cannot read: " + Reason(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (static_cast<uint64_t>(info.st_size) > kMaxSaveFileBytes)
        return unreadable(std::to_string(info.st_size) + " bytes, more than a save file can be");

    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable("cannot read: " + Reason(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    nrbf::Result<PlayerData> decoded = DecodePlayerData(bytes);
    if (!decoded) return unreadable(decoded.GetError().message);
    result.status = LoadResult::Status::Loaded;
    result.data = std::move(decoded.Value());
    return result;
}

SaveResult WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data, SaveOptions options) {
    SaveResult result;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    nrbf::Result<std::vector<uint8_t>> bytes = EncodePlayerData(data);
    if (!bytes) return fail("cannot encode the record: " + bytes.GetError().message);

    std::error_code ec;
    if (std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    if (ec) return fail("cannot create the folder " + folder.string() + ": " + ec.message());

    const std::filesystem::path path = SaveFilePath(folder);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd.Get() < 0) return fail("cannot create " + temp.filename().string() + ": " + Reason(errno));
        int error = WriteDurably(fd, bytes.Value());
        if (error != 0) {
            ::unlink(temp.c_str());
            return fail("cannot write " + temp.filename().string() + ": " + Reason(error));
        }
    }
    if (options.keepExistingAside) {
        std::string error;
        result.keptAside = MoveAside(path, error);
        if (!error.empty()) {
            ::unlink(temp.c_str());
            return fail(error);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace " + path.filename().string() + ": " + Reason(error));
    }
    // The rename is only durable once the folder itself is on the disk.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    result.ok = true;
    return result;
}

} // namespace game
