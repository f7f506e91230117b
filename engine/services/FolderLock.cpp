/*
 * The constructor does all the work: it makes the folder, opens it and tries the lock once,
 * leaving the outcome in `state_` and `error_`.
 */
#include "engine/services/FolderLock.hpp"

#include "engine/services/SmallFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sr::files {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (Result<> made = CreatePrivateFolders(folder); !made) {
        error_ = made.GetError().message;
        return;
    }
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = "cannot open the folder " + folder.string() + ": " + std::strerror(errno);
        return;
    }
    int r = 0;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        // The descriptor stays open on this path alone, since the lock lasts only as long as it
        // does.
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::Busy;
    } else {
        error_ = "cannot lock the folder " + folder.string() + ": " + std::strerror(errno);
    }
    ::close(fd_);
    // Keeps the destructor from closing a number that may by then belong to another file.
    fd_ = -1;
}

FolderLock::~FolderLock() {
    // Closing the folder's descriptor ends the lock.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace sr::files
