#pragma once
/// An advisory lock on a data folder, so that two programs never write the same files at once:
/// the game holds it while it runs, and a tool that writes the folder takes it for its write.
/// It is `flock` on the folder itself, so it ends with the process, however that ends.

#include <filesystem>
#include <string>

namespace sr::files {

class FolderLock {
public:
    enum class State {
        Held,  ///< this object holds the lock
        Busy,  ///< another holder has it (another process, or another lock in this one)
        Failed ///< the folder could not be made or opened; nobody is kept out
    };

    /// Creates the folder when missing (for its user only) and takes the lock without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return state_; }
    bool Held() const { return state_ == State::Held; }
    bool Busy() const { return state_ == State::Busy; }
    /// One line naming the fault, when Failed.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

} // namespace sr::files
