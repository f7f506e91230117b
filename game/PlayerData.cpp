#include "game/PlayerData.hpp"

#include <array>

namespace game {

std::span<const PlayerDataMember> PlayerDataMembers() {
    using P = PlayerData;
    static const std::array<PlayerDataMember, 36> members{{
        {"shields", &P::shields},
        {"coils", &P::coils},
        {"selectedSkin", &P::selectedSkin},
        {"endlessDoneCount", &P::endlessDoneCount},
        {"lastLevel", &P::lastLevel},
        {"totalLevelNum", &P::totalLevelNum},
        {"selectedChar", &P::selectedChar},
        {"coins", &P::coins},
        {"highScore", &P::highScore},
        {"polisOutfit", &P::polisOutfit},
        {"ghostOutfit", &P::ghostOutfit},
        {"lightOutfit", &P::lightOutfit},
        {"userAge", &P::userAge},
        {"tutoDone", &P::tutoDone},
        {"fightTutoShowed", &P::fightTutoShowed},
        {"jumpTutoShowed", &P::jumpTutoShowed},
        {"firstTimeGeted", &P::firstTimeGeted},
        {"comeBackGeted", &P::comeBackGeted},
        {"isRated", &P::isRated},
        {"ageGeted", &P::ageGeted},
        {"fxOn", &P::fxOn},
        {"musicOn", &P::musicOn},
        {"lockG", &P::lockG},
        {"lockL", &P::lockL},
        {"noAds", &P::noAds},
        {"flyTaken", &P::flyTaken},
        {"shieldTaken", &P::shieldTaken},
        {"coinTaken", &P::coinTaken},
        {"coilSTaken", &P::coilSTaken},
        {"pizzaTaken", &P::pizzaTaken},
        {"coinStars", &P::coinStars},
        {"policePowers", &P::policePowers},
        {"ghostPowers", &P::ghostPowers},
        {"lightPowers", &P::lightPowers},
        {"skins", &P::skins},
        {"firstOpenTime", &P::firstOpenTime},
    }};
    return members;
}

} // namespace game
