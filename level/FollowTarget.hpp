#pragma once
/// The follow camera: after every frame's updates it stands at `offset` from the hero. It also
/// plays the bomber shot (the game paused, the camera glides back and turns from its creation yaw
/// down to 240 degrees at 15 degrees per real second, then returns and play goes on) and places
/// itself for the finish shots.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Transform;
class ParticleEffect;
} // namespace sr

namespace game {

class Hud;
class GoblinHud;

class FollowTarget : public sr::Component {
public:
    /// The bomber shot turns the camera while its yaw is above this, at this many degrees per second.
    static constexpr float kShotEndYaw = 240.0f;
    static constexpr float kShotTurnRate = 15.0f;
    /// Share of the remaining distance to the shot's point closed per real second.
    static constexpr float kShotGlideRate = 1.5f;
    /// The shot's point from the hero: to the side, down and back where the bomber flies.
    static constexpr sr::Vec3 kShotFromHero{5, -3, -40};

    sr::Ref<sr::Transform> target;     ///< followed object (the hero); empty during the bomber shot
    sr::Ref<sr::Transform> tempTarget; ///< the followed object, kept during the bomber shot
    std::vector<sr::Ref<sr::ParticleEffect>> fin1Partics; ///< designer: effects of finish shot 1
    std::vector<sr::Ref<sr::ParticleEffect>> fin2Partics; ///< designer: effects of the dance shots
    sr::Vec3 offset{}; ///< designer: camera position from the target; finish shots overwrite it
    // Finish and dance shots: offsets and world Euler angles, constants of the camera.
    sr::Vec3 tdOff1{0, 2.9f, -0.7f};
    sr::Vec3 tdOfR{56, -3.5f, 0};
    sr::Vec3 td20t{0.7f, 0.67f, 1.02f}, td20r{26, -126, 0};
    sr::Vec3 td21t{0, 2.77f, 0.9f}, td21r{84.26f, 180, 0};
    sr::Vec3 td22t{1.7f, 1, 0}, td22r{28.2f, -80, 0};
    sr::Vec3 lookAtGoblinPos{}; ///< where the camera glides during the bomber shot
    sr::Vec3 defRot{};          ///< world Euler angles at creation, degrees
    bool lookingAtGoblin = false;
    sr::Ref<Hud> hud;             ///< designer
    sr::Ref<GoblinHud> goblinHud; ///< designer: the chase display, shown when the bomber shot ends

    /// Starts the bomber shot: stops time and glides toward the point behind the hero.
    void LookAtToGoblin();
    /// Ends the bomber shot: creation rotation, the hero followed again, time running.
    void TurnBackToGameplay();
    /// Drops a bomber shot under way at once: creation rotation, the remembered target followed
    /// again, and nothing else of the shot's end (no time, no HUD). A restart starts afresh.
    void CancelGoblinShot();
    /// Finish shot 1 (isF1) or dance shot `danceNum` (0 or less, 1, 2 or more).
    void TdCamFin(bool isF1, int32_t danceNum);
    /// Plays every effect of the dance shots, in order.
    void PlayPartics2();

protected:
    void OnStart() override;
    /// Follow, and during the bomber shot glide and turn.
    void OnLateUpdate() override;
};

} // namespace game
