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
}

namespace app {

/// Adds the game's fields (as far as the scene has them) to `report`.
void AddGameState(const sr::World& world, nlohmann::json& report);

/// How the stage on screen stands: "finished" while the finished-stage panel is shown, "failed"
/// while a failure panel is, otherwise "running" (also outside a stage).
std::string StageResult(const sr::World& world);
std::string StageResult(const game::Hud* hud);

/// Game time of the stage on screen, from the hero's start to the moment a result panel showed.
/// Each load of a scene with a HUD is a new stage.
class StageClock {
public:
    /// After each frame.
    void Update(const sr::World& world);
    /// StageResult as of the last update.
    const std::string& Result() const { return result_; }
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
