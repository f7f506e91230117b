#pragma once
/// The save record as JSON, for `strandrunner save show` and `save edit`: one key per member
/// under its name, in file order. Integers and Booleans are JSON values; arrays are JSON arrays,
/// or null when absent; `firstOpenTime` is {"ticks": N, "kind": "Unspecified" | "Utc" | "Local"}.

#include "engine/core/Result.hpp"
#include "game/PlayerData.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace game {

nlohmann::ordered_json ToJson(const PlayerData& data);

/// Sets one member from a JSON value in the form `ToJson` gives it. An error names the problem
/// (an unknown member, a value of the wrong type or range); the record is left as it was then.
sr::Result<> SetMemberFromJson(PlayerData& data, std::string_view member, const nlohmann::json& value);

} // namespace game
