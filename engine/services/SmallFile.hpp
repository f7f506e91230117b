#pragma once
/// Small data files of the services, read whole and written so that a crash, a full disk, a failed
/// write or a second writer never leaves a half-written file: the bytes go to a temporary file of
/// the writer's own beside the file ("<name>.tmp-XXXXXX", created exclusively, readable by its user
/// only), are flushed to the disk and renamed over the file, and the folder is flushed; on any
/// failure the previous file stays as it was. A rename only ever moves a complete file.

#include "engine/core/Result.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sr::files {

/// Reads a regular file of at most `maxBytes` bytes: its bytes, or an error that is `Missing()`
/// ("no such file") when nothing stands at the path. It is opened without blocking, and anything
/// but a regular file (a folder, a FIFO, a device such as /dev/zero) is refused, so no read can
/// block or go on without end. `kind` names such a file in the error of a file that is too large
/// ("a save file" gives "..., more than a save file can be").
Result<std::vector<uint8_t>> ReadSmallFile(const std::filesystem::path& path, size_t maxBytes,
                                           std::string_view kind = {});

/// Creates `folder` and each missing parent, each readable by its user only (0700, whatever the
/// umask).
Result<> CreatePrivateFolders(const std::filesystem::path& folder);

/// One replacement of a file, in its three steps (a test can interleave two writers' steps):
/// Begin creates this writer's own temporary file beside the target, Write fills it and flushes
/// it to the disk, Commit renames it over the target and flushes the folder. After a failed step,
/// or when the writer ends before its commit, its temporary file is removed and the target is
/// untouched.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(std::filesystem::path target);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    /// Creates the target's folder when missing (for its user only) and the temporary file.
    Result<> Begin();
    Result<> Write(const std::vector<uint8_t>& bytes);
    Result<> Commit();
    /// The temporary file, once begun and until committed or removed.
    const std::filesystem::path& TemporaryPath() const { return temp_; }

private:
    void Discard();
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool written_ = false;
};

/// Begin, Write and Commit in one: writes `bytes` to `path`.
Result<> WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

/// How many files a folder keeps aside under one name and ending; older ones are removed.
inline constexpr int kKeptAside = 10;

/// Moves `path` to the first free name of "<path><suffix>", "<path><suffix>-2", ... without
/// replacing anything, after removing the oldest such copies beyond the newest `kKeptAside - 1`
/// (by the time each was moved aside), so the folder never fills with them. Returns the new path,
/// or an empty one when there was nothing to move.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                        std::string_view suffix = ".unreadable");

/// When `folder` belongs to this user and its mode has any of `looseBits` (say 002: anyone may
/// write in it), takes every right of group and others away (0700). Returns one line for the log
/// when it did, else an empty one.
std::string TightenOwnFolder(const std::filesystem::path& folder, unsigned looseBits = 077);

/// Removes the temporary files that writers of `target` left when they were killed before their
/// rename ("<name>.tmp-XXXXXX" beside it), those last changed at least `olderThan` ago. With no
/// age, only call while no other writer of `target` runs (the folder's lock held); without a lock,
/// an age longer than any write takes leaves a running writer's file alone. Returns how many went.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& target,
                                 std::chrono::seconds olderThan = std::chrono::seconds{0});

} // namespace sr::files
