#pragma once
/// The game's state in a run report: what a tester wants to see of the scene at the end.

#include "engine/core/Handle.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace sr {
class World;
}

namespace game {
class Hud;
class Spider;
} // namespace game

namespace app {

/// Adds the game's fields (as far as the scene has them) to `report`.
void AddGameState(const sr::World& world, nlohmann::json& report);

/// The player's hero: the one the HUD shows (a rival's body is no player's), else the hero spawned
/// last; null when the scene has none.
const game::Spider* PlayersHero(const sr::World& world);

/// How the stage on screen stands: "finished" while the finished-stage panel is shown, "over"
/// while the arcade's run-over panel is, "failed" while a failure panel is, otherwise "running"
/// (also outside a stage).
std::string StageResult(const sr::World& world);
std::string StageResult(const game::Hud* hud);
/// Whether that result ends the stage: any result but "running", except that an arcade run ends
/// only with its run-over panel (its failure panel still offers the continue and the give-up).
bool StageEnds(const game::Hud* hud, const std::string& result);

/// Game time of the stage on screen, from the hero's start to the moment a result panel showed.
/// Each load of a scene with a HUD is a new stage.
class StageClock {
public:
    /// After each frame.
    void Update(const sr::World& world);
    /// StageResult as of the last update.
    const std::string& Result() const { return result_; }
    /// StageEnds as of the last update.
    bool Ended() const { return StageEnds(hud_.Get(), result_); }
    /// Game seconds from the start to the result panel, or to now while the stage runs; 0 before
    /// the start.
    double Seconds(const sr::World& world) const;

private:
    sr::Ref<game::Hud> hud_;
    bool started_ = false;
    double start_ = 0, end_ = 0;
    std::string result_ = "running";
};

} // namespace app
