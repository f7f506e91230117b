#include "game/SaveFile.hpp"

#include "engine/services/SmallFile.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/nrbf/Reader.hpp"

#include <vector>

namespace game {

std::filesystem::path SaveFilePath(const std::filesystem::path& folder) {
    return folder / kSaveFileName;
}

LoadResult ReadSaveFile(const std::filesystem::path& folder) {
    LoadResult result;
    sr::files::ReadResult file = sr::files::ReadSmallFile(SaveFilePath(folder), kMaxSaveFileBytes, "a save file");
    if (file.status == sr::files::ReadResult::Status::Missing) return result; // first launch, or removed
    result.status = LoadResult::Status::Unreadable;
    if (file.status == sr::files::ReadResult::Status::Unreadable) {
        result.error = std::move(file.error);
        return result;
    }
    nrbf::Result<nrbf::Message> message = nrbf::Read(file.bytes);
    if (!message) {
        result.error = message.GetError().message;
        return result;
    }
    nrbf::Result<PlayerData> decoded = FromMessage(message.Value());
    if (!decoded) {
        result.error = decoded.GetError().message;
        return result;
    }
    result.status = LoadResult::Status::Loaded;
    result.data = std::move(decoded.Value());
    result.unknownMembers = UnknownMembers(message.Value());
    return result;
}

SaveResult WriteSaveFile(const std::filesystem::path& folder, const PlayerData& data, SaveOptions options) {
    SaveResult result;
    nrbf::Result<std::vector<uint8_t>> bytes = EncodePlayerData(data);
    if (!bytes) {
        result.error = "cannot encode the record: " + bytes.GetError().message;
        return result;
    }
    const std::filesystem::path path = SaveFilePath(folder);
    if (options.keepExistingAside) {
        // Kept before the new record takes its place; should the write then fail, the unreadable
        // file still stands aside and the next load starts from the designer's values, as it would.
        result.keptAside = sr::files::MoveAside(path, result.error, options.asideSuffix);
        if (!result.error.empty()) return result;
    }
    result.error = sr::files::WriteFileAtomically(path, bytes.Value());
    result.ok = result.error.empty();
    return result;
}

} // namespace game
