/*
 * Reads and writes the save file in a given folder, joining the record's encoding to the file
 * helpers. Reading loads the bytes, parses the message and takes both the record and the unknown
 * member names from it. Writing encodes first, then settles the real target, moves the old file
 * aside if asked, and replaces it last, so an early failure leaves the file untouched.
 */
#include "game/SaveFile.hpp"

#include "engine/services/SmallFile.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/nrbf/Reader.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace game {

std::filesystem::path SaveFilePath(const std::filesystem::path& folder) {
    return folder / kSaveFileName;
}

sr::Result<std::filesystem::path> SaveTarget(const std::filesystem::path& folder) {
    const std::filesystem::path path = SaveFilePath(folder);
    struct stat info {};
    // lstat looks at the link itself, where stat would follow it. A missing file also returns the
    // plain path, as a first save needs.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code ec;
    // Resolves the whole chain of links, and sets `ec` when the chain ends at nothing.
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    struct stat file {
    }, parent{};
    const bool regular = !ec && ::lstat(target.c_str(), &file) == 0 && S_ISREG(file.st_mode);
    const bool ownFolder = regular && ::lstat(target.parent_path().c_str(), &parent) == 0 &&
                           S_ISDIR(parent.st_mode) && parent.st_uid == ::getuid();
    if (!ownFolder)
        return sr::Error{std::string(kSaveFileName) + " is a link to " +
                         (ec ? std::string("nothing that exists") : target.string()) +
                         ", which is not a regular file in a folder of yours"};
    return target;
}

bool SaveFileForbidden(const std::filesystem::path& folder) {
    // Tries a real open, so the system decides about access. O_NONBLOCK keeps the call from
    // waiting if a pipe stands at that path.
    const int fd = ::open(SaveFilePath(folder).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // Other failures, such as a missing file, don't count as forbidden.
    return errno == EACCES || errno == EPERM;
}

sr::Result<LoadedSave> ReadSaveFile(const std::filesystem::path& folder) {
    // Missing at a first launch, or when the player removed it.
    sr::Result<std::vector<uint8_t>> file =
        sr::files::ReadSmallFile(SaveFilePath(folder), kMaxSaveFileBytes, "a save file");
    if (!file) return file.GetError();
    // Decodes in two steps instead of calling DecodePlayerData, because UnknownMembers needs the
    // message as well.
    nrbf::Result<nrbf::Message> message = nrbf::Read(file.Value());
    if (!message) return message.GetError();
    nrbf::Result<PlayerData> decoded = FromMessage(message.Value());
    if (!decoded) return decoded.GetError();
    return LoadedSave{std::move(decoded.Value()), UnknownMembers(message.Value())};
}

sr::Result<WrittenSave> WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data,
                                      SaveOptions options) {
    nrbf::Result<std::vector<uint8_t>> bytes = EncodePlayerData(data);
    if (!bytes) return sr::Error{"cannot encode the record: " + bytes.GetError().message};
    sr::Result<std::filesystem::path> target = SaveTarget(folder);
    if (!target) return target.GetError();
    // For a link this is the resolved target, so the steps below act on that file and the link
    // stays in place.
    const std::filesystem::path& path = target.Value();
    WrittenSave written;
    if (options.keepExistingAside) {
        // Kept before the new record takes its place; should the write then fail, the unreadable
        // file still stands aside and the next load starts from the designer's values, as it would.
        sr::Result<std::filesystem::path> aside = sr::files::MoveAside(path, options.asideSuffix);
        // Stops before the write: if the old file can't be kept, it must not be replaced.
        if (!aside) return aside.GetError();
        written.keptAside = std::move(aside.Value());
    }
    if (sr::Result<> replaced = sr::files::WriteFileAtomically(path, bytes.Value()); !replaced)
        return replaced.GetError();
    return written;
}

} // namespace game
