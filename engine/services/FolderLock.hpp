#pragma once
/// An advisory lock on a data folder, so that two programs never write the same files at once:
/// the game holds it while it runs, and a tool that writes the folder takes it for its write.
/// On the desktop it is `flock` on the folder itself, so it ends with the process, however that
/// ends. The game sees it through `DataLock`, so that a platform without `flock` holds it its own
/// way.

#include <filesystem>
#include <memory>
#include <string>

namespace sr::files {

/// What the game needs of the lock on its data folder.
class DataLock {
public:
    enum class State {
        Held,  ///< this object holds the lock
        Busy,  ///< another holder has it (another process, or another lock in this one)
        Failed ///< the folder could not be made or opened; nobody is kept out
    };
    virtual ~DataLock() = default;

    virtual State GetState() const = 0;
    /// Tries once more, without waiting, when another holder had it: true once this one holds it.
    virtual bool TryAgain() = 0;
    /// One line naming the fault, when Failed.
    virtual const std::string& Error() const = 0;

    bool Held() const { return GetState() == State::Held; }
    bool Busy() const { return GetState() == State::Busy; }
};

class FolderLock final : public DataLock {
public:
    /// Creates the folder when missing (for its user only) and takes the lock without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock() override;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const override { return state_; }
    bool TryAgain() override;
    const std::string& Error() const override { return error_; }

private:
    void Take();
    std::filesystem::path folder_;
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

/// The lock of this platform on `folder`, taken without waiting.
std::unique_ptr<DataLock> LockDataFolder(const std::filesystem::path& folder);

} // namespace sr::files
