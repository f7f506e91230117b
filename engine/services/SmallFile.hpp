#pragma once
/// Small data files of the services, read whole and written so that a crash, a full disk, a failed
/// write or a second writer never leaves a half-written file: the bytes go to a temporary file of
/// the writer's own beside the file ("<name>.tmp-XXXXXX", created exclusively, readable by its user
/// only), are flushed to the disk and renamed over the file, and the folder is flushed; on any
/// failure the previous file stays as it was. A rename only ever moves a complete file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sr::files {

struct ReadResult {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::vector<uint8_t> bytes;
    /// One line naming the fault, when Unreadable.
    std::string error;
};

/// Reads a regular file of at most `maxBytes` bytes. It is opened without blocking, and anything
/// but a regular file (a folder, a FIFO, a device such as /dev/zero) is Unreadable, so no read can
/// block or go on without end. `kind` names such a file in the error of a file that is too large
/// ("a save file" gives "..., more than a save file can be").
ReadResult ReadSmallFile(const std::filesystem::path& path, size_t maxBytes, std::string_view kind = {});

/// Creates `folder` and each missing parent, each readable by its user only (0700, whatever the
/// umask). Returns an empty string, or one line naming the fault.
std::string CreatePrivateFolders(const std::filesystem::path& folder);

/// One replacement of a file, in its three steps (a test can interleave two writers' steps):
/// Begin creates this writer's own temporary file beside the target, Write fills it and flushes
/// it to the disk, Commit renames it over the target and flushes the folder. Each step returns an
/// empty string or one line naming the fault; after a fault, or when the writer ends before its
/// commit, its temporary file is removed and the target is untouched.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(std::filesystem::path target);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    /// Creates the target's folder when missing (for its user only) and the temporary file.
    std::string Begin();
    std::string Write(const std::vector<uint8_t>& bytes);
    std::string Commit();
    /// The temporary file, once begun and until committed or removed.
    const std::filesystem::path& TemporaryPath() const { return temp_; }

private:
    void Discard();
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool written_ = false;
};

/// Begin, Write and Commit in one: writes `bytes` to `path`. Returns an empty string, or one line
/// naming the fault.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

/// Moves `path` to the first free name of "<path><suffix>", "<path><suffix>-2", ... without
/// replacing anything. Returns the new path; an empty one when there was nothing to move or, with
/// `error` set, when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error,
                                std::string_view suffix = ".unreadable");

} // namespace sr::files
