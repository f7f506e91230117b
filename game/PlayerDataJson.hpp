#pragma once
/// The save record as JSON, for `strandrunner save show` and `save edit`: one key per member
/// under its name, in file order. Integers and Booleans are JSON values; arrays are JSON arrays,
/// or null when absent; `firstOpenTime` is {"ticks": N, "kind": "Unspecified" | "Utc" | "Local"}.

#include "game/PlayerData.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace game {

nlohmann::ordered_json ToJson(const PlayerData& data);

/// Sets one member from a JSON value in the form `ToJson` gives it. Returns an empty string, or
/// one line naming the problem (an unknown member, a value of the wrong type or range); the
/// record is left as it was then.
std::string SetMemberFromJson(PlayerData& data, std::string_view member, const nlohmann::json& value);

} // namespace game
