/*
 * Raises the stored best score when a run matches or beats it, then writes both numbers, so a new
 * record shows on both lines.
 */
#include "level/ArcadeScore.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameManager.hpp"
#include "level/Hud.hpp"

#include <string>

namespace game {

void BookArcadeScore(Hud& hud, int32_t score) {
    GameManager* shared = GameManager::Shared("BookArcadeScore");
    if (!shared) return;
    GameManager& manager = *shared;
    // With a best of 500, a run of 500 passes and 499 does not. Only the field changes here;
    // ShowEndOver saves the manager afterwards.
    if (score >= manager.highScore) {
        manager.highScore = score;
        sr::GameServices* games = sr::Services::Games(hud.GetWorld());
        if (games && games->IsSignedIn())
            games->ReportScore(STRANDRUNNER_LEADERBOARD_ID, score, [](bool /*accepted*/) {});
    }
    if (sr::ui::Text* text = hud.finalScoreText.Get()) text->text = "Score : " + std::to_string(score);
    if (sr::ui::Text* text = hud.highScoreT.Get())
        text->text = "High Score : " + std::to_string(manager.highScore);
}

} // namespace game
