/*
 * Measures the time since a stored start and pays one coin gift when a full day has passed.
 * OnStart decides whether the countdown runs and from which moment. OnUpdate then works out the
 * elapsed time afresh from the clock, instead of adding up frame times, and writes the text until
 * the day is full. The manager's comeBackGeted flag keeps a later start from running it again.
 */
#include "menu/ComebackTimer.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/Coins.hpp"
#include "game/GameManager.hpp"
#include "menu/Shown.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace game {
namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr int64_t kSecondsPerHour = 3600, kSecondsPerMinute = 60;

// Saturates instead of wrapping: the widest int64 tick gap is about 1.5e10 minutes, more than an
// int32_t holds.
int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

DateTime ComebackTimer::Now() const {
    return {GetWorld().GetDevice().Now().ticks, DateTimeKind::Local};
}

void ComebackTimer::OnStart() {
    GameManager* shared = GameManager::Shared("ComebackTimer::OnStart");
    if (!shared) return;
    GameManager& manager = *shared;
    if (manager.comeBackGeted) {
        SetShown(comeBackTimerPanel, false);
        calculate = false;
        return;
    }
    if (manager.tutoDone) {
        saveDate = manager.firstOpenTime;
    } else {
        saveDate = Now();
        manager.firstOpenTime = saveDate;
        manager.firstTimeGeted = true;
        manager.Save();
    }
    SetShown(comeBackTimerPanel, true);
    calculate = true;
}

std::string ComebackTimer::CountdownText(int64_t elapsed) {
    // Both are totals, so each part below takes off the larger unit: 3661 seconds give h = 1 and m
    // = 61, so 22, then 60 - 61 + 59 = 58, then 3660 - 3661 + 59 = 58.
    const int64_t h = elapsed / kSecondsPerHour, m = elapsed / kSecondsPerMinute;
    return std::to_string(23 - h) + ":" + std::to_string(h * 60 - m + 59) + ":" +
           std::to_string(m * 60 - elapsed + 59);
}

void ComebackTimer::OnUpdate() {
    if (!calculate) return;
    // A clock set back before the start shows the full day, not a count above it.
    const double elapsed = std::max(0.0, static_cast<double>(Now().ticks - saveDate.ticks) / kTicksPerSecond);
    seconds = static_cast<float>(sr::RoundHalfEven(static_cast<float>(elapsed)));
    const auto whole = static_cast<int64_t>(seconds);
    hours = Clamped(whole / kSecondsPerHour);
    mins = Clamped(whole / kSecondsPerMinute);
    if (sr::ui::Text* text = remainingTimeT.Get()) text->text = CountdownText(whole);
    if (whole < kCountdownSeconds) return;
    GameManager* shared = GameManager::Shared("ComebackTimer::OnUpdate");
    // The countdown stays on here, so the payout is tried again at the next update.
    if (!shared) return;
    GameManager& manager = *shared;
    // Set before Save together with the coins, so a later OnStart finds the gift taken.
    manager.comeBackGeted = true;
    GrantCoins(manager, kComebackCoins);
    manager.Save();
    // Said over every screen (the loading picture too), so the coins never arrive unseen.
    manager.ShowSystemMessage("Come back gift: +" + std::to_string(kComebackCoins) + " coins");
    SetShown(comeBackTimerPanel, false);
    calculate = false;
}

} // namespace game
