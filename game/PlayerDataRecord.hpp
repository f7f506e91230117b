#pragma once
/// The save record as a message of the binary record format: the root object 1 is a class
/// "PlayerData" of the game's library (2) whose 36 members carry the record's fields; each array
/// that is present is an array of primitives (identifiers 3 and up, in member order) and each
/// absent array a null.

#include "game/PlayerData.hpp"
#include "game/nrbf/Model.hpp"
#include "game/nrbf/Result.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The library name written for the code that declares PlayerData. Readers ignore it.
inline constexpr std::string_view kPlayerDataLibrary =
    "strandrunner, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kPlayerDataClass = "PlayerData";

nrbf::Message ToMessage(const PlayerData& data);
/// The record of a message whose root is a PlayerData with all 36 members, each of its type.
/// Members the record does not know are ignored; the library's name is not looked at.
nrbf::Result<PlayerData> FromMessage(const nrbf::Message& message);
/// The members of the message's root that PlayerData does not have (a newer version's), in file
/// order; empty when the root is not a class object.
std::vector<std::string> UnknownMembers(const nrbf::Message& message);

/// The bytes of the save file.
nrbf::Result<std::vector<uint8_t>> EncodePlayerData(const PlayerData& data);
nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes);

} // namespace game
