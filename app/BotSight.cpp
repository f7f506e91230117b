/*
 * Copies the state of the live world between two frames into one plain Sight, which then holds no
 * pointers back into the game. Look reads the clocks, gravity and pressable controls itself, then
 * passes the same Sight to the readers for hero, street and bomber in turn. The hero has to come
 * first, because the street reader measures obstacle distances from the position he left there.
 * One Eye is built per look and shared by the street and bomber readers. Whatever the world lacks
 * keeps the default that Sight gives it.
 */
#include "app/BotSight.hpp"

#include "app/GameReport.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiSystem.hpp"
#include "goblin/Goblin.hpp"
#include "goblin/GoblinBomb.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"
#include "street/Elevator.hpp"
#include "street/Obstacle.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace app::bot {
namespace {

/// A capsule's segment and radius, read into `radius`, `halfSpan` and its centre and axis in its
/// object's frame.
void Capsule(const sr::CapsuleCollider& capsule, float& radius, float& halfSpan, sr::Vec3& center,
             sr::Vec3& axis) {
    radius = capsule.Radius();
    // Half the height includes one round end, so the radius comes off: height 2.4 and radius 0.45
    // leave 0.75 to either side. A capsule no taller than its two round ends gets 0 and acts as a
    // sphere.
    halfSpan = std::max(0.0f, capsule.Height() * 0.5f - radius);
    center = capsule.Center();
    const int along = static_cast<int>(capsule.Axis());
    axis = {along == 0 ? 1.0f : 0.0f, along == 1 ? 1.0f : 0.0f, along == 2 ? 1.0f : 0.0f};
}

// Packs both halves of the handle into one number, generation above index: generation 2 and index
// 5 give 0x200000005. The cast has to come before the shift, since shifting a 32-bit value by 32
// is undefined.
uint64_t IdOf(const sr::Object& object) {
    const sr::HandleId id = object.GetHandleId();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

/// The main camera's picture, to tell what a player sees. The camera stays put while the bot
/// looks, so its projection is worked out once a look, not once a hazard.
struct Eye {
    std::optional<sr::ScreenProjection> projection;
    bool Sees(sr::Vec3 world) const {
        // With no projection, because no camera was found or the caller did not ask for the view
        // to be judged, everything counts as seen.
        if (!projection) return true;
        const sr::Vec3 p = projection->Project(world);
        const sr::PixelRect r = projection->Viewport();
        // The depth test matters because a point behind the camera can still project to x and y
        // inside the picture. Points exactly on the border count as seen.
        return p.z > 0 && p.x >= static_cast<float>(r.x) && p.x <= static_cast<float>(r.x + r.width) &&
               p.y >= static_cast<float>(r.y) && p.y <= static_cast<float>(r.y + r.height);
    }
};

Eye MainEye(sr::World& world) {
    Eye eye;
    // The camera is reached through the object that carries FollowTarget; if either is absent, the
    // returned Eye sees everything.
    const auto* follow = world.FindFirst<game::FollowTarget>();
    const sr::Camera* camera = follow ? follow->GetComponent<sr::Camera>() : nullptr;
    if (!camera) return eye;
    // A world without a device still gets a picture shape to judge by, here 16:9.
    int width = 1920, height = 1080;
    if (world.HasDevice()) {
        width = world.GetDevice().ScreenWidth();
        height = world.GetDevice().ScreenHeight();
    }
    eye.projection.emplace(camera->View(), width, height);
    return eye;
}

void LookAtHero(sr::World& world, Sight& sight) {
    const game::Spider* player = app::PlayersHero(world);
    // Without a hero, `present` stays false and his position stays at the origin, so the obstacle
    // filter then measures from z 0.
    if (!player) return;
    const game::Spider& hero = *player;
    HeroSight& h = sight.hero;
    h.present = true;
    h.running = hero.isStart && !hero.isFinish;
    // A joint left over from a strand that is gone holds nothing: he is free then.
    h.hanging = hero.hinge.Get() != nullptr && hero.currentWeb.Get() != nullptr;
    // Relies on `hanging` being set just before: a strand with a joint is hanging, a strand
    // without one is still on its way, so the two flags are never both true.
    h.throwing = hero.currentWeb.Get() != nullptr && !h.hanging;
    h.flying = hero.flyMod;
    h.fighting = hero.fighting;
    h.jumpReady = !hero.isJumped;
    h.trickReady = !hero.isTricster;
    h.flightLeft = hero.flyTCnt;
    h.position = hero.GetTransform().Position();
    if (const sr::RigidBody* body = hero.rigid.Get()) {
        h.velocity = body->Velocity();
        h.drag = body->Drag();
        h.mass = body->Mass();
    }
    // The HUD that watches this hero (a rival's body has none).
    const game::Hud* hud = hero.Watched() ? hero.GetWorld().FindFirst<game::Hud>() : nullptr;
    // Another hero's HUD must not lend its flags to this one; without a match, canSwing and
    // swingBlocked both stay false.
    if (hud && hud->spider == &hero) {
        h.canSwing = hud->canSwi;
        if (const game::PowerButton* power = hud->powerButton.Get()) h.swingBlocked = power->coilDisable;
    }
    if (const sr::CapsuleCollider* capsule = hero.capsule.Get()) {
        sr::Vec3 axis;
        Capsule(*capsule, h.bodyRadius, h.bodyHalfSpan, h.bodyOffset, axis);
    }
    if (sr::Object* web = hero.currentWeb.Get())
        if (const auto* strand = web->GetComponent<game::WebStrand>())
            if (sr::Object* fix = strand->fix.Get()) h.anchor = fix->GetTransform().Position();
    h.letsGo = hero.startingWeb;
    // The two angles are added and cut off at 0: a hingeAngle of 50 with a webAngle of -20 leaves
    // 30 degrees, and a sum of -5 reads as 0.
    if (h.hanging) h.swingLeft = std::max(0.0f, hero.hingeAngle + hero.webAngle);
}

void LookAtStreet(sr::World& world, const Eye& eye, float nearAlongStreet, Sight& sight) {
    const std::vector<game::Elevator*> elevators = world.FindAll<game::Elevator>();
    sight.boxes.reserve(elevators.size());
    for (const game::Elevator* elevator : elevators) {
        const sr::BoxCollider* box = elevator->box.Get();
        const sr::Transform* top = elevator->top.Get();
        if (!box || !top) continue;
        // An elevator at z 40 whose box has centre z 1 and size 6 gives a middle of 41 and a band
        // from 38 to 44.
        const float z = elevator->GetTransform().Position().z + box->Center().z;
        const float half = box->Size().z * 0.5f;
        sight.boxes.push_back({.zMin = z - half, .zMax = z + half, .top = top->Position().y});
    }
    // Sight promises its boxes in order of zMin, so they are sorted here whatever order the world
    // listed them in.
    std::sort(sight.boxes.begin(), sight.boxes.end(),
              [](const CatchBox& a, const CatchBox& b) { return a.zMin < b.zMin; });
    const std::vector<game::Obstacle*> obstacles = world.FindAll<game::Obstacle>();
    sight.obstacles.reserve(obstacles.size());
    for (const game::Obstacle* obstacle : obstacles) {
        // Broken obstacles and those with a disabled collider are left out, as they are no longer
        // something to steer around.
        if (obstacle->obsBreaked) continue;
        const sr::CapsuleCollider* capsule = obstacle->collide.Get();
        if (!capsule || !capsule->Enabled()) continue;
        Hazard h{.position = obstacle->GetTransform().Position(), .velocity = obstacle->moveVector};
        sr::Vec3 center, axis;
        Capsule(*capsule, h.radius, h.halfSpan, center, axis);
        // The capsule is described in the obstacle's own frame, so both its centre and its axis
        // are turned into the world's.
        const sr::Quat turn = obstacle->GetTransform().Rotation();
        h.position = h.position + turn * center;
        // Compares the capsule's middle, not the object's origin, so it must follow the shift
        // above. A hazard at exactly the limit is dropped, and an infinite limit keeps all finite
        // positions. Testing here also spares distant obstacles the projection below.
        if (std::fabs(h.position.z - sight.hero.position.z) >= nearAlongStreet) continue;
        h.axis = turn * axis;
        h.id = IdOf(obstacle->GetObject());
        h.inView = eye.Sees(h.position);
        sight.obstacles.push_back(h);
    }
}

void LookAtBomber(sr::World& world, const Eye& eye, Sight& sight) {
    if (const game::Goblin* goblin = world.FindFirst<game::Goblin>()) {
        sight.hasBomber = true;
        sight.bomberZ = goblin->GetTransform().Position().z;
    }
    const std::vector<game::GoblinBomb*> bombs = world.FindAll<game::GoblinBomb>();
    sight.bombs.reserve(bombs.size());
    for (const game::GoblinBomb* bomb : bombs) {
        const sr::RigidBody* body = bomb->rigid.Get();
        const sr::SphereCollider* sphere = bomb->GetComponent<sr::SphereCollider>();
        // `throwed` sets exactly one of `falls` and `inHand`. halfSpan keeps its default of 0,
        // which makes the bomb's capsule a plain sphere. Unlike obstacles, bombs are kept at any
        // distance.
        Hazard h{.position = bomb->GetTransform().Position(),
                 .velocity = body ? body->Velocity() : sr::Vec3{},
                 .falls = bomb->throwed,
                 .inHand = !bomb->throwed,
                 .radius = sphere ? sphere->Radius() : 0.5f};
        h.id = IdOf(bomb->GetObject());
        h.inView = eye.Sees(h.position);
        sight.bombs.push_back(h);
    }
}

} // namespace

const std::vector<std::string>& BotControls() {
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // looks.
    static const std::vector<std::string> names = {
        "advert-close", "menu-play", "start",  "lesson-next", "next",  "give-up",
        "lost-restart", "again",     "power",  "jump",        "trick", "kick",
        "fly-up",       "fly-down",  "rate-0", "rate-1",      "rate-2"};
    return names;
}

Sight Look(sr::World& world, const LookFor& lookFor) {
    Sight sight;
    sight.realTime = world.GetTime().unscaledTime;
    sight.gameTime = world.GetTime().time;
    sight.timeScale = world.GetTime().timeScale;
    if (const auto* physics = world.GetSystem<sr::PhysicsWorld>()) sight.gravity = physics->Gravity();
    if (const auto* ui = world.GetSystem<sr::ui::UiSystem>()) {
        const std::vector<std::string>& names = BotControls();
        // A control covered by a panel or another control is not one a finger could press.
        const std::vector<sr::Object*> reachable = ui->ReachableControls(names);
        // Entry i of `reachable` answers for name i, so the list must not be reordered between the
        // query and this loop.
        for (size_t i = 0; i < names.size(); ++i)
            if (reachable[i]) sight.controls.insert(names[i]);
    }
    LookAtHero(world, sight);
    // An empty Eye leaves `inView` true for all hazards, which is what a look without judgeView
    // promises.
    const Eye eye = lookFor.judgeView ? MainEye(world) : Eye{};
    LookAtStreet(world, eye, lookFor.nearAlongStreet, sight);
    LookAtBomber(world, eye, sight);
    return sight;
}

} // namespace app::bot
