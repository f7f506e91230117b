#pragma once
/// A save file the player brings in from elsewhere (the page's "load a save"): read as the game
/// reads its own save and, only when it reads whole, put in place of the data folder's save file
/// by an atomic replacement. A damaged file, or one that is no save at all, is refused with one
/// line saying why, and the save that was there stays as it was.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

sr::Result<> ImportSave(const std::vector<uint8_t>& bytes, const std::filesystem::path& dataFolder);

} // namespace app
