/*
 * Places the camera at target plus offset in the late update and runs the bomber shot as a state
 * beside it. LookAtToGoblin moves target into tempTarget, which stops the follow and leaves the
 * position to the glide; TurnBackToGameplay or CancelGoblinShot puts it back. The finish shots
 * only change offset and rotation, and the follow then moves the camera.
 */
#include "level/FollowTarget.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "game/Playing.hpp"
#include "goblin/GoblinHud.hpp"
#include "level/Hud.hpp"

namespace game {
namespace {
void PlayAll(const std::vector<sr::Ref<sr::ParticleEffect>>& effects) {
    for (const auto& effect : effects)
        if (effect) effect->Play();
}
} // namespace

void FollowTarget::OnStart() {
    defRot = GetTransform().EulerAngles();
}

void FollowTarget::OnLateUpdate() {
    sr::Transform& self = GetTransform();
    if (target) self.SetPosition(target->Position() + offset);
    if (!lookingAtGoblin) return;

    // Time is stopped during the shot, so it runs on real time.
    float dt = GetWorld().GetTime().unscaledDelta;
    sr::Vec3 position = self.Position();
    // A frame of 0.02 seconds closes 0.03 of the distance left, so the glide slows as it nears the
    // point.
    self.SetPosition(position + (lookAtGoblinPos - position) * (kShotGlideRate * dt));
    // From a yaw of 270 the turn takes 2 seconds; a yaw already at 240 or below ends the shot on
    // its first frame.
    if (self.LocalEulerAngles().y > kShotEndYaw) {
        sr::Vec3 angles = self.EulerAngles();
        angles.y -= kShotTurnRate * dt;
        self.SetEulerAngles(angles);
    } else {
        TurnBackToGameplay();
    }
}

void FollowTarget::LookAtToGoblin() {
    // The shot's point is taken from the hero; without one there is nothing to look back from.
    if (!target) return;
    SetPlaying(GetWorld(), 0, false, "LookAtToGoblin");
    tempTarget = target;
    lookAtGoblinPos = target->Position() + kShotFromHero;
    lookingAtGoblin = true;
    // Emptied only after its reference and position are copied above. While it is empty, a second
    // LookAtToGoblin returns at its first check.
    target.Reset();
    sr::Trace::Event(GetWorld(), "camera shot started", {{"shot", "bomber"}});
}

void FollowTarget::TurnBackToGameplay() {
    lookingAtGoblin = false;
    GetTransform().SetEulerAngles(defRot);
    target = tempTarget;
    SetPlaying(GetWorld(), 1, true, "TurnBackToGameplay");
    sr::Trace::Event(GetWorld(), "camera shot ended", {{"shot", "bomber"}});
    if (goblinHud) goblinHud->ShowFinishDis();
    if (hud) hud->ShowHudButtons();
}

void FollowTarget::CancelGoblinShot() {
    // With no shot under way tempTarget may be empty, and copying it back would stop the follow.
    if (!lookingAtGoblin) return;
    lookingAtGoblin = false;
    GetTransform().SetEulerAngles(defRot);
    target = tempTarget;
    tempTarget.Reset();
    sr::Trace::Event(GetWorld(), "camera shot cancelled", {{"shot", "bomber"}});
}

void FollowTarget::TdCamFin(bool isF1, int32_t danceNum) {
    if (isF1) {
        offset = tdOff1;
        GetTransform().SetEulerAngles(tdOfR);
        PlayAll(fin1Partics);
        return;
    }
    PlayPartics2();
    const sr::Vec3& rotation = danceNum <= 0 ? td20r : (danceNum == 1 ? td21r : td22r);
    const sr::Vec3& shot = danceNum <= 0 ? td20t : (danceNum == 1 ? td21t : td22t);
    GetTransform().SetEulerAngles(rotation);
    offset = shot;
}

void FollowTarget::PlayPartics2() {
    PlayAll(fin2Partics);
}

} // namespace game
