#pragma once
// Sights made by hand for the bot players' tests.

#include "app/BotSight.hpp"

namespace app::bot::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// A hero in free flight at the preferred height, a row of tall buildings ahead of him.
inline Sight Swinging(double time) {
    Sight s;
    s.realTime = time;
    s.controls = {"power", "jump", "trick", "kick"};
    s.hero.present = s.hero.running = s.hero.canSwing = s.hero.letsGo = true;
    s.hero.jumpReady = s.hero.trickReady = true;
    s.hero.position = {30, 24, 100};
    s.hero.velocity = {0, 2, 15};
    s.hero.drag = 0.15f;
    s.hero.mass = 15;
    for (float z = 90; z < 400; z += 34)
        s.boxes.push_back({.zMin = z, .zMax = z + 28, .top = 80});
    return s;
}

} // namespace app::bot::test
