/*
 * Finds the animator once at creation; every enabling then runs RandomPose, which fires a trigger
 * on it and, unless `pos` is 2, also moves and turns the hero.
 */
#include "menu/MainSpider.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace game {
namespace {

constexpr sr::Vec3 kBesidePosition{-0.82f, -0.22f, -8.5f};
constexpr sr::Vec3 kBesideAngles{0, 177, 0};
constexpr sr::Vec3 kStandPosition{0.02f, 0.03f, -8.4f};
constexpr sr::Vec3 kStandAngles{2.8f, 103.3f, -5.3f};

} // namespace

void MainSpider::OnCreate() {
    animator = GetComponentInChildren<sr::Animator>();
}

void MainSpider::OnEnable() {
    RandomPose();
}

void MainSpider::RandomPose() {
    // May be null; each case checks it, so a hero without an animator is still placed.
    sr::Animator* a = animator.Get();
    switch (pos) {
    case 2:
        if (a) a->SetTrigger(kPoseTrigger);
        break;
    case 1:
        if (a) a->SetTrigger(kPoseTrigger);
        GetTransform().SetPosition(kBesidePosition);
        GetTransform().SetEulerAngles(kBesideAngles);
        break;
    // Takes negative and unlisted numbers too: `pos` 7 stands just like the default 0.
    default:
        if (a) a->SetTrigger(kStandTrigger);
        GetTransform().SetPosition(kStandPosition);
        GetTransform().SetEulerAngles(kStandAngles);
        break;
    }
}

} // namespace game
