/*
 * Checks a save brought in as bytes and puts it in place of the data folder's own. The checks on
 * size and content all come before the first write, so a refused file changes nothing.
 */
#include "app/SaveImport.hpp"

#include "engine/services/SmallFile.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/SaveFile.hpp"

#include <span>
#include <string>

namespace app {

sr::Result<> ImportSave(const std::vector<uint8_t>& bytes, const std::filesystem::path& dataFolder) {
    const std::string refused = "not loaded, the old save is kept: ";
    if (bytes.empty()) return sr::Error{refused + "the file is empty"};
    if (bytes.size() > game::kMaxSaveFileBytes)
        return sr::Error{refused + "the file is larger than a save file can be"};
    // The decoded record serves only as a test and is then dropped; the size limit above bounds
    // how much is decoded.
    if (auto decoded = game::DecodePlayerData(std::span(bytes)); !decoded)
        return sr::Error{refused + "not a save file of this game (" + decoded.GetError().message + ")"};
    // The bytes themselves, not the record written again: members a newer version wrote stay.
    sr::Result<std::filesystem::path> target = game::SaveTarget(dataFolder);
    if (!target) return sr::Error{refused + target.GetError().message};
    if (sr::Result<> written = sr::files::WriteFileAtomically(target.Value(), bytes); !written)
        return sr::Error{refused + written.GetError().message};
    return {};
}

} // namespace app
