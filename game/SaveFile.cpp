#include "game/SaveFile.hpp"

#include "engine/services/SmallFile.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/nrbf/Reader.hpp"

#include <vector>

namespace game {

std::filesystem::path SaveFilePath(const std::filesystem::path& folder) {
    return folder / kSaveFileName;
}

sr::Result<LoadedSave> ReadSaveFile(const std::filesystem::path& folder) {
    // Missing at a first launch, or when the player removed it.
    sr::Result<std::vector<uint8_t>> file =
        sr::files::ReadSmallFile(SaveFilePath(folder), kMaxSaveFileBytes, "a save file");
    if (!file) return file.GetError();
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
    const std::filesystem::path path = SaveFilePath(folder);
    WrittenSave written;
    if (options.keepExistingAside) {
        // Kept before the new record takes its place; should the write then fail, the unreadable
        // file still stands aside and the next load starts from the designer's values, as it would.
        sr::Result<std::filesystem::path> aside = sr::files::MoveAside(path, options.asideSuffix);
        if (!aside) return aside.GetError();
        written.keptAside = std::move(aside.Value());
    }
    if (sr::Result<> replaced = sr::files::WriteFileAtomically(path, bytes.Value()); !replaced)
        return replaced.GetError();
    return written;
}

} // namespace game
