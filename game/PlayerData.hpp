#pragma once
/// The save record: the 36 saved fields, declared in the order in which the save file holds them.
/// The game manager holds them as its base (`GameManager : PlayerData`), so this is the one place
/// where a saved field is declared.
///
/// To add a member: declare it here, at its place in the file's order, and name it in the member
/// table (PlayerData.cpp); the build fails while the table and these declarations disagree. A
/// starting value other than zero goes into content/game/GameManagerStart.cpp.
///
/// An array member is absent (`std::nullopt`, written as a null) or present with any length,
/// 0 included; the two are kept apart through a save and a load.

#include "game/DateTime.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using IntArray = std::optional<std::vector<int32_t>>;
using BoolArray = std::optional<std::vector<bool>>;

struct PlayerData {
    int32_t shields = 0;
    int32_t coils = 0;
    int32_t selectedSkin = 0;
    int32_t endlessDoneCount = 0;
    int32_t lastLevel = 0;
    int32_t totalLevelNum = 0;
    int32_t selectedChar = 0;
    int32_t coins = 0;
    int32_t highScore = 0;
    int32_t polisOutfit = 0; ///< the outfit of each hero family (docs/glossary.md)
    int32_t ghostOutfit = 0;
    int32_t lightOutfit = 0;
    int32_t userAge = 0;
    bool tutoDone = false;
    bool fightTutoShowed = false;
    bool jumpTutoShowed = false;
    bool firstTimeGeted = false;
    bool comeBackGeted = false; ///< the comeback gift is collected (docs/glossary.md)
    bool isRated = false;
    bool ageGeted = false; ///< the age question is answered (docs/glossary.md)
    bool fxOn = false;
    bool musicOn = false;
    bool lockG = false;
    bool lockL = false;
    bool noAds = false;
    bool flyTaken = false;
    bool shieldTaken = false;
    bool coinTaken = false;
    bool coilSTaken = false;
    bool pizzaTaken = false;
    IntArray coinStars;
    IntArray policePowers;
    IntArray ghostPowers;
    IntArray lightPowers;
    BoolArray skins;
    DateTime firstOpenTime;

    bool operator==(const PlayerData&) const = default;
};

/// Where one member lives in the record, by its type.
using PlayerDataField = std::variant<int32_t PlayerData::*, bool PlayerData::*, IntArray PlayerData::*,
                                     BoolArray PlayerData::*, DateTime PlayerData::*>;

struct PlayerDataMember {
    /// The member's name as the file spells it.
    std::string_view name;
    PlayerDataField field;
};

/// The 36 members in file order: what the save file, `save show` and `save edit` go through.
std::span<const PlayerDataMember> PlayerDataMembers();

} // namespace game
