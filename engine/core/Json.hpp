#pragma once
/// JSON from outside the game (a settings file, a value on the command line, a data file): text
/// nested deeper than a small cap is refused before it is parsed, since a parsed document's
/// copies, dumps and comparisons recurse once per level and a deep enough one runs out of stack.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

namespace sr {

/// Arrays and objects inside one another: far above any file of the game (settings nest 2 deep).
inline constexpr int kMaxJsonNesting = 64;

/// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted; it
/// stops counting once past `stopAbove`.
int JsonNesting(std::string_view text, int stopAbove = kMaxJsonNesting);

/// The parsed text, or one line saying why not: not JSON, or nested deeper than `maxNesting`.
Result<nlohmann::json> ParseJson(std::string_view text, int maxNesting = kMaxJsonNesting);

} // namespace sr
