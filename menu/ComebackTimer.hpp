#pragma once
/// The comeback reward: a 24-hour countdown on a panel of the main menu, counted from the first
/// opening of the game, after which the player gets `kComebackCoins` (game/Coins.hpp) once.
///
/// Until the first run is finished every start of the timer restarts the countdown (the opening
/// that counts is the last one before the tutorial street was finished); from then on it counts
/// from the start time kept in the save file. The clock is the device's local time, so time spent
/// away from the menu counts, and a clock set forward grants the reward early.
///
/// The countdown reads hours, minutes and seconds left, without leading zeros: "23:59:59" at the
/// start, "0:0:0" in the last second.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/DateTime.hpp"

#include <cstdint>
#include <string>

namespace sr {
class Object;
namespace ui {
class Text;
}
} // namespace sr

namespace game {

class ComebackTimer : public sr::Component {
public:
    static constexpr int32_t kCountdownSeconds = 86400;

    sr::Ref<sr::ui::Text> remainingTimeT; ///< the countdown text
    DateTime saveDate;                    ///< when the countdown started (local time)
    float seconds = 0;                    ///< whole seconds since `saveDate`
    int32_t hours = 0;                    ///< `seconds` / 3600
    int32_t mins = 0;                     ///< `seconds` / 60: all minutes, not those within the hour
    sr::Ref<sr::Object> comeBackTimerPanel;
    bool calculate = false; ///< whether the countdown runs

    /// The countdown's text `elapsed` whole seconds after its start.
    static std::string CountdownText(int64_t elapsed);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    DateTime Now() const;
};

} // namespace game
