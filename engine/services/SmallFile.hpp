#pragma once
/// Small data files of the services, read whole and written so that a crash, a full disk or a
/// failed write never leaves a half-written file: the bytes go to "<name>.tmp" beside the file
/// (readable by its user only), are flushed to the disk and renamed over the file, and the folder
/// is flushed; on any failure the previous file stays as it was.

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

/// Reads a regular file of at most `maxBytes` bytes. `kind` names such a file in the error of a
/// file that is too large ("a save file" gives "..., more than a save file can be").
ReadResult ReadSmallFile(const std::filesystem::path& path, size_t maxBytes, std::string_view kind = {});

/// Writes `bytes` to `path`, creating its folder (for its user only) when missing. Returns an empty
/// string, or one line naming the fault.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

/// Moves `path` to the first free name of "<path>.unreadable", "<path>.unreadable-2", ... without
/// replacing anything. Returns the new path; an empty one when there was nothing to move or, with
/// `error` set, when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

} // namespace sr::files
