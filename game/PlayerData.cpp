/*
 * Builds a constant table that pairs the name of each saved field with a pointer to that member,
 * so other code can go through a record without naming its fields. Compile-time helpers count the
 * struct's fields and compare the entries pairwise, and the build stops when table and struct
 * disagree.
 */
#include "game/PlayerData.hpp"

#include <array>
#include <cstddef>

namespace game {
namespace {

// The file names each member as its field is named.
#define SR_MEMBER(field)                                                                                     \
    PlayerDataMember {                                                                                       \
#field, &PlayerData::field                                                                           \
    }

// ToMessage writes members in this order, and the assertions below check number and uniqueness but
// not order, so a new entry must be placed by hand.
constexpr auto kMembers = std::to_array({
    SR_MEMBER(shields),
    SR_MEMBER(coils),
    SR_MEMBER(selectedSkin),
    SR_MEMBER(endlessDoneCount),
    SR_MEMBER(lastLevel),
    SR_MEMBER(totalLevelNum),
    SR_MEMBER(selectedChar),
    SR_MEMBER(coins),
    SR_MEMBER(highScore),
    SR_MEMBER(polisOutfit),
    SR_MEMBER(ghostOutfit),
    SR_MEMBER(lightOutfit),
    SR_MEMBER(userAge),
    SR_MEMBER(tutoDone),
    SR_MEMBER(fightTutoShowed),
    SR_MEMBER(jumpTutoShowed),
    SR_MEMBER(firstTimeGeted),
    SR_MEMBER(comeBackGeted),
    SR_MEMBER(isRated),
    SR_MEMBER(ageGeted),
    SR_MEMBER(fxOn),
    SR_MEMBER(musicOn),
    SR_MEMBER(lockG),
    SR_MEMBER(lockL),
    SR_MEMBER(noAds),
    SR_MEMBER(flyTaken),
    SR_MEMBER(shieldTaken),
    SR_MEMBER(coinTaken),
    SR_MEMBER(coilSTaken),
    SR_MEMBER(pizzaTaken),
    SR_MEMBER(coinStars),
    SR_MEMBER(policePowers),
    SR_MEMBER(ghostPowers),
    SR_MEMBER(lightPowers),
    SR_MEMBER(skins),
    SR_MEMBER(firstOpenTime),
});

#undef SR_MEMBER

/// Converts to any member's type: an aggregate takes as many of these as it has fields.
struct AnyField {
    // Needs no body, since it is only named inside a requires expression, which is never
    // evaluated.
    template <class T> operator T() const;
};

// Adds one AnyField per step until the braces no longer compile: PlayerData accepts 36 of them and
// refuses a 37th, so the result is 36.
template <class T, class... Fields> consteval size_t FieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return FieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

// Pointers to members of different types sit in different variant alternatives and so compare
// unequal.
consteval bool EachFieldNamedOnce() {
    for (size_t i = 0; i < kMembers.size(); ++i)
        for (size_t j = i + 1; j < kMembers.size(); ++j)
            if (kMembers[i].field == kMembers[j].field || kMembers[i].name == kMembers[j].name) return false;
    return true;
}

// As many entries as PlayerData has fields, none twice: the table names every field.
static_assert(kMembers.size() == FieldCount<PlayerData>(),
              "every field of PlayerData has its entry in kMembers");
static_assert(EachFieldNamedOnce(), "no field or name of PlayerData stands twice in kMembers");

} // namespace

// The span views static storage and stays valid for the whole run.
std::span<const PlayerDataMember> PlayerDataMembers() {
    return kMembers;
}

} // namespace game
