/*
 * Runs the chase display from two flags that OnPhysicsStep reads: gameOn keeps the distance text
 * current, throwing keeps the bomb warning over the bomber until its time is up. StartGameOn and
 * ThrowingBomb raise them, and ResetForNewRun drops both. Showing the distance display is a
 * separate call, so its text can already be current when it appears.
 */
#include "goblin/GoblinHud.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Projection.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/UiSystem.hpp"

namespace game {

void GoblinHud::StartGameOn(sr::Transform& sp, sr::Transform& fn) {
    gameOn = true;
    finishTr = &fn;
    spiderTr = &sp;
}

void GoblinHud::ShowFinishDis() {
    if (finishDisO) finishDisO->SetActive(true);
}

void GoblinHud::ThrowingBomb() {
    throwing = true;
    // A throw while the warning still shows starts its time anew.
    timer = 0;
    if (bombIndicatorImg) bombIndicatorImg->GetObject().SetActive(true);
}

void GoblinHud::ResetForNewRun() {
    gameOn = false;
    throwing = false;
    if (finishT) finishT->text.clear();
    if (finishDisO) finishDisO->SetActive(false);
    if (bombIndicatorImg) bombIndicatorImg->GetObject().SetActive(false);
}

std::string GoblinHud::DistanceText(float distance) {
    return std::to_string(sr::RoundToInt(distance));
}

void GoblinHud::OnPhysicsStep() {
    if (gameOn && spiderTr && finishTr) {
        float heroZ = spiderTr->Position().z;
        float finishZ = finishTr->Position().z;
        // The text keeps up even while the display waits for the camera's bomber shot to end.
        if (heroZ < finishZ) {
            if (finishT) finishT->text = DistanceText(finishZ - heroZ) + distanceLabel;
        } else if (finishDisO) {
            // Repeats each step at or past the finish, since gameOn stays set; a later
            // ShowFinishDis would be undone.
            finishDisO->SetActive(false);
        }
    }
    if (throwing) {
        if (bombIndicatorImg && cam && goblinTr)
            if (auto* ui = GetWorld().GetSystem<sr::ui::UiSystem>()) {
                const sr::ui::Vec2 screen = ui->ScreenSize();
                const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
                // The projection counts from the bottom left; the HUD from the top left.
                const sr::Vec3 at =
                    sr::ScreenToPointer(cam->WorldToScreenPoint(goblinTr->Position() + offset, w, h), h);
                ui->PlaceAtScreenPoint(bombIndicatorImg->GetObject(), {at.x, at.y});
            }
        // Counts even when the image, camera or bomber is missing, so throwing still ends. With
        // steps of 0.02 s and a warningTime of 0.15, the eighth step (0.16) hides the image.
        timer += GetWorld().GetTime().DeltaTime();
        if (timer > warningTime) {
            throwing = false;
            if (bombIndicatorImg) bombIndicatorImg->GetObject().SetActive(false);
        }
    }
}

} // namespace game
