#pragma once
/// The save file "playerInfo.dat" in a data folder: reading it whole, and writing it so that a
/// crash, a full disk or a failed write never leaves a half-written file.
///
/// A save writes "playerInfo.dat.tmp" in the same folder (readable by its user only), flushes it
/// to the disk, renames it over "playerInfo.dat" and flushes the folder; on any failure the
/// previous file stays as it was. An unreadable file that a save is about to replace can first be
/// moved aside to "playerInfo.dat.unreadable" (or "-2", "-3", ... when that name is taken).

#include "game/PlayerData.hpp"

#include <filesystem>
#include <string>

namespace game {

inline constexpr const char* kSaveFileName = "playerInfo.dat";
/// Larger files are refused unread: no record of the game comes near this.
inline constexpr size_t kMaxSaveFileBytes = 16u << 20;

std::filesystem::path SaveFilePath(const std::filesystem::path& folder);

struct LoadResult {
    enum class Status { Missing, Loaded, Unreadable };
    Status status = Status::Missing;
    /// The record, when Loaded.
    PlayerData data;
    /// One line naming the fault, when Unreadable.
    std::string error;
};

LoadResult ReadSaveFile(const std::filesystem::path& folder);

struct SaveOptions {
    /// Move the file that stands at the save's place aside before replacing it.
    bool keepExistingAside = false;
};

struct SaveResult {
    bool ok = false;
    /// One line naming the fault, when not ok.
    std::string error;
    /// Where the replaced file was kept, when it was moved aside.
    std::filesystem::path keptAside;
};

/// Writes the record; creates the folder (readable by its user only) when it is missing.
SaveResult WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data,
                         SaveOptions options = {});

} // namespace game
