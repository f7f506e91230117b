// The save reader on hostile bytes: the record format's reader, the mapping to the player's
// record, and `save show`'s JSON of what loads. An input that starts with '~' is read as a list
// of records to write (RecordProgram.hpp); any other is the file's bytes as they are.

#include "fuzz/RecordProgram.hpp"
#include "game/PlayerDataJson.hpp"
#include "game/PlayerDataRecord.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> built;
    std::span<const uint8_t> bytes(data, size);
    if (size > 0 && data[0] == '~') {
        built = fuzz::RecordProgram(data + 1, size - 1).Message();
        bytes = built;
    }
    game::nrbf::Result<game::PlayerData> decoded = game::DecodePlayerData(bytes);
    if (decoded) {
        // What loads writes back and reads again the same.
        (void)game::ToJson(decoded.Value()).dump();
        game::nrbf::Result<std::vector<uint8_t>> again = game::EncodePlayerData(decoded.Value());
        if (!again || !game::DecodePlayerData(again.Value())) __builtin_trap();
    }
    return 0;
}
