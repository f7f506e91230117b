#include "engine/services/FolderLock.hpp"

#include "engine/services/SmallFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include "engine/web/Browser.hpp"
#endif

namespace sr::files {

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) {
    Take();
}

FolderLock::~FolderLock() {
    // Closing the folder's descriptor ends the lock.
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::TryAgain() {
    if (state_ == State::Busy) Take();
    return state_ == State::Held;
}

void FolderLock::Take() {
    state_ = State::Failed;
    error_.clear();
    if (Result<> made = CreatePrivateFolders(folder_); !made) {
        error_ = made.GetError().message;
        return;
    }
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = "cannot open the folder " + folder_.string() + ": " + std::strerror(errno);
        return;
    }
#ifdef __EMSCRIPTEN__
    // flock does nothing in a page: the tab took the browser's lock on the save before the game
    // started, and another tab of the game holds it or not.
    state_ = web::SaveLockHeld() ? State::Held : State::Busy;
    if (state_ == State::Held) return;
    ::close(fd_);
    fd_ = -1;
    return;
#endif
    int r = 0;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::Busy;
    } else {
        error_ = "cannot lock the folder " + folder_.string() + ": " + std::strerror(errno);
    }
    ::close(fd_);
    fd_ = -1;
}

std::unique_ptr<DataLock> LockDataFolder(const std::filesystem::path& folder) {
    return std::make_unique<FolderLock>(folder);
}

} // namespace sr::files
