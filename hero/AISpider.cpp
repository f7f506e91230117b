/*
 * Decides when the rival's body swings or jumps. A clock in OnUpdate throws probes, and each probe
 * gets a reference back to this object; BuildingFinded and BuildingNotFinded answer a report with
 * a random draw that leads to a swing, another probe or a jump. Below the low height the jump
 * takes over and the probe clock is held back.
 */
#include "hero/AISpider.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "hero/LookForSwing.hpp"
#include "hero/Spider.hpp"

namespace game {
namespace {

// Draws after a probe's report (integer draws, upper bound excluded): a hit swings on 0 to 3 of
// 0 to 5, a miss looks again on 0 to 2 of 0 to 3; the swing's power is 4 to 7.
constexpr int kFoundDraws = 6, kFoundSwingUpTo = 3;
// So three misses in four look again, and only a draw of 3 can lead to a jump.
constexpr int kMissDraws = 4, kMissLookUpTo = 2;
constexpr int kPowerFrom = 4, kPowerBound = 8;

} // namespace

void AISpider::StartGame() {
    if (spider) spider->StartLevel();
    timer = 0;
    jumpEnableTimer = 0;
    playing = true;
    sr::Trace::Event(GetWorld(), "rival started", {});
}

void AISpider::OnUpdate() {
    if (!playing) return;
    const float dt = GetWorld().GetTime().frameDelta;
    timer += dt;
    if (timer > kLookAfter) {
        LookForSwing();
        // Starting at -0.5 makes the next clocked probe wait 1.5 s, while the first after
        // StartGame waits 1 s.
        timer = kAfterLook;
    }
    // Tested after the probe clock, so its 0 replaces the -0.5 of a probe thrown in this same
    // frame. While the rival stays low, every frame sets the clock back and tries the jump again.
    if (GetTransform().Position().y < kLowHeight) {
        TryJump("low");
        timer = 0;
    }
    // Stops soon after 5, which is above the 4 that a jump after a miss needs, so once that jump
    // is allowed it stays allowed until the next StartGame.
    if (jumpEnableTimer < kJumpClockEnd) jumpEnableTimer += dt;
}

void AISpider::LookForSwing() {
    if (!lookForSwingP) {
        sr::Log::Write("AISpider: no probe template");
        return;
    }
    sr::World& world = GetWorld();
    sr::Object& probe = world.Instantiate(lookForSwingP, GetTransform().Position(), sr::Quat::Identity());
    // Holds just the latest probe; earlier ones may still be in flight and report.
    tempLookForSwing = &probe;
    if (auto* look = probe.GetComponent<game::LookForSwing>()) look->aISpider = this;
    if (lookForSwingAngleT && lookForSwingAngleStartT)
        if (auto* body = probe.GetComponent<sr::RigidBody>()) {
            const sr::Vec3 from = lookForSwingAngleStartT->Position();
            // The push grows with the distance between the two markers: 2 units apart gives an
            // impulse of 16 along the line.
            body->AddImpulseAt((lookForSwingAngleT->Position() - from) * kProbePush, from);
        }
    const sr::Vec3 at = GetTransform().Position();
    sr::Trace::Event(world, "probe thrown", {{"position", {at.x, at.y, at.z}}});
}

void AISpider::BuildingFinded() {
    const int draw = GetWorld().GetRandom().Range(0, kFoundDraws);
    sr::Trace::Event(GetWorld(), "probe found", {{"draw", draw}});
    if (draw <= kFoundSwingUpTo)
        NewSwing();
    else
        LookForSwing();
}

// Called on a draw of 0 to 3; a draw of 4 or 5 throws a new probe at once and leaves the clock
// alone.
void AISpider::NewSwing() {
    const int power = GetWorld().GetRandom().Range(kPowerFrom, kPowerBound);
    // The body refuses while it holds a strand or is locked out; the clock starts again anyway.
    bool accepted = false;
    if (spider) {
        // Read before Swing, which may change both; the result only goes into the trace.
        accepted = !spider->currentWeb && spider->canSwing;
        spider->Swing(static_cast<float>(power));
    }
    timer = kAfterLook;
    sr::Trace::Event(GetWorld(), "rival swing", {{"power", power}, {"accepted", accepted}});
}

void AISpider::BuildingNotFinded() {
    const int draw = GetWorld().GetRandom().Range(0, kMissDraws);
    sr::Trace::Event(GetWorld(), "probe missed", {{"draw", draw}});
    if (draw <= kMissLookUpTo)
        LookForSwing();
    else if (jumpEnableTimer > kJumpAfter)
        TryJump("miss");
}

void AISpider::TryJump(const char* why) {
    if (!spider) return;
    // Taken before Jump, because afterwards the flag could no longer tell whether this call made
    // the jump.
    const bool ready = !spider->isJumped;
    spider->Jump();
    if (ready) {
        const sr::Vec3 at = GetTransform().Position();
        sr::Trace::Event(GetWorld(), "rival jump", {{"why", why}, {"position", {at.x, at.y, at.z}}});
    }
}

} // namespace game
