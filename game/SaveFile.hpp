#pragma once
/// The save file "playerInfo.dat" in a data folder: reading it whole, and writing it so that a
/// crash, a full disk or a failed write never leaves a half-written file.
///
/// A save writes "playerInfo.dat.tmp" in the same folder (readable by its user only), flushes it
/// to the disk, renames it over "playerInfo.dat" and flushes the folder; on any failure the
/// previous file stays as it was. An unreadable file that a save is about to replace can first be
/// moved aside to "playerInfo.dat.unreadable" (or "-2", "-3", ... when that name is taken).

#include "engine/core/Result.hpp"
#include "game/PlayerData.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* kSaveFileName = "playerInfo.dat";
/// Endings of the names under which a replaced file is kept aside.
inline constexpr const char* kUnreadableSuffix = ".unreadable";
inline constexpr const char* kNewerSuffix = ".newer";
/// Larger files are refused unread (and kept aside as unreadable): a save with the designer's
/// values is under 1 KiB, and one with arrays of a hundred thousand entries still fits.
inline constexpr size_t kMaxSaveFileBytes = 1u << 20;

std::filesystem::path SaveFilePath(const std::filesystem::path& folder);

/// What a save file holds.
struct LoadedSave {
    PlayerData data;
    /// Members of the file's record that this version does not know (a newer version wrote
    /// them): a save would drop them, so the file is kept aside first.
    std::vector<std::string> unknownMembers;
};

/// Where a save writes: "playerInfo.dat" itself, or, when that is a symbolic link, its target if
/// the target is a regular file in a folder of this user's own (the save then replaces the target
/// as it would the file). Any other link is an error naming it: such a save is left alone.
sr::Result<std::filesystem::path> SaveTarget(const std::filesystem::path& folder);

/// True when the save file stands there but this user may not read it: it is not damaged, and is
/// left where it is.
bool SaveFileForbidden(const std::filesystem::path& folder);

/// The save file's record. With no file the error is `Missing()`; an unreadable file's error
/// names the fault in one line.
sr::Result<LoadedSave> ReadSaveFile(const std::filesystem::path& folder);

struct SaveOptions {
    /// Move the file that stands at the save's place aside before replacing it.
    bool keepExistingAside = false;
    /// The ending of the kept file's name: ".unreadable", or ".newer" for a newer version's file.
    const char* asideSuffix = kUnreadableSuffix;
};

struct WrittenSave {
    /// Where the replaced file was kept, when it was moved aside; else empty.
    std::filesystem::path keptAside;
};

/// Writes the record; creates the folder (readable by its user only) when it is missing.
sr::Result<WrittenSave> WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data,
                                      SaveOptions options = {});

} // namespace game
