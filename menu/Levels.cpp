/*
 * Sets up the city selector from the player's progress, then moves through its choices on button
 * clicks. Prepare picks the furthest city that is open, records the city locks in ny2Lock and
 * ny3Lock, and marks the overview tiles. Step later reads those two flags to decide on the play
 * button, so it relies on Prepare having run. The endless choice has no such flag and is checked
 * against the manager at each step.
 */
#include "menu/Levels.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes.hpp"
#include "menu/SceneLoad.hpp"
#include "menu/Shown.hpp"

#include <algorithm>

namespace game {
namespace {

sr::Object* Child(sr::Object* parent, size_t index) {
    // Accepts null so that lookups can be nested: a missing tile or face gives a null result at
    // the end of the chain instead of a crash.
    if (!parent) return nullptr;
    sr::Transform* child = parent->GetTransform().GetChild(index);
    return child ? &child->GetObject() : nullptr;
}

/// Stars earned on the level of tile `index`; a save file may hold fewer entries than tiles.
int32_t StarsOf(const GameManager& manager, size_t index) {
    if (!manager.coinStars || index >= manager.coinStars->size()) return 0;
    return (*manager.coinStars)[index];
}

} // namespace

void Levels::OnEnable() {
    // Shown while the designer's data is still being made: prepared at its next showing.
    if (!citySelectionArrowImgs.empty()) Prepare();
}

void Levels::OnStart() {
    Prepare();
}

void Levels::Prepare() {
    // OnEnable and OnStart both lead here, and the first to arrive does the work. A later showing
    // therefore keeps the choice the player has stepped to.
    if (prepared_) return;
    prepared_ = true;
    const GameManager* shared = GameManager::Shared("Levels::Prepare");
    if (!shared) return;
    const GameManager& manager = *shared;
    lastPlayedLevel = manager.lastLevel;
    // The lock, with what opens it, stays until the choice can be played.
    SetShown(endlessLock, manager.lastLevel <= kEndlessUnlocked);
    // Both start locked, and the branches below only open: a lastLevel of 8 opens neither, 9 to 22
    // opens city 1, and 23 or more opens both. The endless choice is never preselected, even when
    // it is open.
    ny2Lock = true;
    ny3Lock = true;
    if (lastPlayedLevel >= kCity2Opens) {
        selectedCity = 2;
        SetShown(newYork3Lock, false);
        SetShown(newYork2Lock, false);
        ny2Lock = false;
        ny3Lock = false;
    } else if (lastPlayedLevel < kCity1Opens) {
        selectedCity = 0;
    } else {
        selectedCity = 1;
        SetShown(newYork2Lock, false);
        ny2Lock = false;
    }
    // All pictures are hidden first, so just the selected one is left showing, whatever the scene
    // had visible.
    for (const sr::Ref<sr::Object>& picture : citySelectionArrowImgs)
        SetShown(picture, false);
    if (static_cast<size_t>(selectedCity) < citySelectionArrowImgs.size())
        SetShown(citySelectionArrowImgs[static_cast<size_t>(selectedCity)], true);
    MarkTiles();
}

void Levels::MarkTiles() {
    const GameManager* shared = GameManager::Shared("Levels::MarkTiles");
    if (!shared) return;
    const GameManager& manager = *shared;
    // Tile i stands for level i + 1, so i equal to lastLevel is the next level to play. With
    // lastLevel 5, tiles 0 to 4 are finished, tile 5 is open but unfinished, and tiles from 6 on
    // are locked.
    for (size_t i = 0; i < indLevels.size(); ++i) {
        sr::Object* tile = indLevels[i].Get();
        sr::Object* lock = Child(tile, kTileLock);
        sr::Object* marks = Child(Child(tile, kTileFace), kFaceMarks);
        const int32_t stars = StarsOf(manager, i);
        const auto level = static_cast<int64_t>(i);
        if (level > manager.lastLevel) {
            SetShown(lock, true);
            // A locked tile that already has stars keeps this mark as it was.
            if (stars < 1) SetShown(Child(marks, 0), false);
        } else if (level == manager.lastLevel) {
            SetShown(Child(marks, 0), false);
            SetShown(lock, false);
        } else {
            SetShown(lock, false);
        }
        // Star marks are only switched on here, never off, so the scene must start with them
        // hidden. Two stars light both marks.
        if (stars >= 1) SetShown(Child(marks, 1), true);
        if (stars >= 2) SetShown(Child(marks, 2), true);
    }
}

void Levels::CitySelectionLeftButton() {
    Step(-1);
}

void Levels::CitySelectionRightButton() {
    Step(1);
}

void Levels::Step(int32_t by) {
    const auto count = static_cast<int32_t>(citySelectionArrowImgs.size());
    if (count == 0) return;
    // A choice set from outside the ring steps on from its nearest end.
    selectedCity = std::clamp(selectedCity, 0, count - 1);
    SetShown(citySelectionArrowImgs[static_cast<size_t>(selectedCity)], false);
    // Adding count first keeps the left step from going negative: with 4 choices, 0 - 1 + 4 = 3,
    // the last one. This holds for steps no lower than -count.
    selectedCity = (selectedCity + by + count) % count;
    SetShown(citySelectionArrowImgs[static_cast<size_t>(selectedCity)], true);
    bool open = false;
    switch (selectedCity) {
    case 0:
        open = true;
        break;
    case 1:
        open = !ny2Lock;
        break;
    case 2:
        open = !ny3Lock;
        break;
    case kEndlessChoice: {
        const GameManager* manager = GameManager::Shared("Levels::Step");
        open = manager && manager->lastLevel > kEndlessUnlocked;
        break;
    }
    // A further picture without a rule of its own stays closed.
    default:
        break;
    }
    SetShown(nextButton, open);
}

void Levels::CitySelectionPanelGoButton() {
    if (selectedCity == kEndlessChoice) {
        LoadSceneNumber(GetWorld(), kArcadeScene);
        return;
    }
    // The city panels are a separate list that may be shorter than the pictures, so the index is
    // checked against its own size.
    if (selectedCity >= 0 && static_cast<size_t>(selectedCity) < cityPanels.size())
        SetShown(cityPanels[static_cast<size_t>(selectedCity)], true);
}

} // namespace game
