#include "menu/City.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes.hpp"
#include "menu/SceneLoad.hpp"
#include "menu/Shown.hpp"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {

// City 0 holds levels 1 to 9.
constexpr int32_t kCity0Last = 9;

} // namespace

void City::OnEnable() {
    // Shown while the designer's data is still being made: nothing to prepare yet.
    if (!levels.empty()) Prepare();
}

void City::Prepare() {
    const GameManager* manager = GameManager::Shared("City::Prepare");
    if (!manager) return;
    const int32_t lastLevel = manager->lastLevel;
    minLevelNum = 1;
    selectedLevel = 1;
    maxLevelNum = static_cast<int32_t>(levels.size()) - 1;
    int64_t start = 1;
    switch (cityNum) {
    case 0:
        start = std::min(lastLevel, kCity0Last);
        break;
    case 1:
        start = lastLevel < kCity2Offset ? int64_t{lastLevel} - kCity1Offset : kCity1Last;
        break;
    case 2:
        start = int64_t{lastLevel} - kCity2Offset;
        break;
    default:
        break;
    }
    // A save file may hold any `lastLevel`: the carousel opens on one of its own levels (or just
    // before its first, which the next step selects), never past its end, where it would be empty.
    selectedLevel = static_cast<int32_t>(
        std::clamp<int64_t>(start, minLevelNum - 1, std::max(minLevelNum, maxLevelNum - 1)));
    ChangeLevel(selectedLevel);
    // The next level after the last finished one, where the city has it.
    ChangeLevel(selectedLevel + 1);
}

void City::LeftButton() {
    ChangeLevel(selectedLevel - 1);
}

void City::RightButton() {
    ChangeLevel(selectedLevel + 1);
}

void City::ChangeLevel(int32_t n) {
    if (n < minLevelNum || n >= maxLevelNum) return;
    selectedLevel = n;
    switch (cityNum) {
    case 1:
        loadLevel = n + kCity1Offset;
        break;
    case 2:
        loadLevel = n + kCity2Offset;
        break;
    default:
        loadLevel = n;
        break;
    }
    if (sr::Object* middle = PanelAt(n)) PanelPositionChange(*middle, Slot::Middle);
    const GameManager* manager = GameManager::Shared("City::ChangeLevel");
    SetShown(nexButton, manager && manager->lastLevel >= loadLevel - 1);
    if (sr::Object* left = PanelAt(n - 1)) PanelPositionChange(*left, Slot::Left);
    if (sr::Object* right = PanelAt(n + 1)) PanelPositionChange(*right, Slot::Right);
}

sr::Object* City::PanelAt(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= levels.size()) return nullptr;
    return levels[static_cast<size_t>(position)].Get();
}

void City::PanelPositionChange(sr::Object& panel, Slot slot) {
    auto* rect = panel.GetComponent<sr::ui::ScreenRect>();
    auto* image = panel.GetComponent<sr::ui::Image>();
    if (slot == Slot::Middle) {
        SetShown(currentMiddle, false);
        if (rect) {
            rect->size = kMiddleSize;
            rect->anchoredPosition = {middleOnePos.x, middleOnePos.y};
        }
        if (image) image->color = selectedOneC;
        currentMiddle = &panel;
    } else {
        if (rect) rect->size = kSideSize;
        if (image) image->color = sidesC;
        sr::Ref<sr::Object>& current = slot == Slot::Left ? currentLeft : currentRight;
        // Stepping from 3 to 4 hides panel 4 here, for it was the right neighbour until now and
        // `currentRight` still names it when panel 5 arrives.
        SetShown(current, false);
        const sr::Vec3& at = slot == Slot::Left ? leftOnePos : rightOnePos;
        if (rect) rect->anchoredPosition = {at.x, at.y};
        current = &panel;
    }
    panel.SetActive(true);
    // A side placement may just have hidden the panel that moved into the middle.
    SetShown(currentMiddle, true);
}

void City::GoButton() {
    GameManager* manager = GameManager::Shared("City::GoButton");
    // Nothing chosen (a carousel without levels) plays nothing.
    if (loadLevel < 1) return;
    if (manager) manager->selectedLevel = loadLevel - 1;
    LoadSceneNumber(GetWorld(), kLevelScene);
}

} // namespace game
