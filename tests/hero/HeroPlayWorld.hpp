#pragma once
// The bare hero of HeroTestWorld in play: a game manager (its save folder a fresh temporary
// folder), a small HUD with the counts, panels and lesson template the hero reaches, two flight
// trails, a capsule and, when asked, a level driver with a portal template.

#include "HeroTestWorld.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "game/GameTestWorld.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "level/PowerButton.hpp"
#include "street/Obstacle.hpp"
#include "street/Portal.hpp"

namespace game::test {

struct HeroPlayWorld : HeroTestWorld {
    TempFolder folder;
    GameManager* manager = nullptr;
    Hud* hud = nullptr;
    PowerButton* powerButton = nullptr;
    PlayManager* playManager = nullptr;

    explicit HeroPlayWorld(bool withLevelDriver = false) {
        device.dataPath = folder.Path();
        manager = world.Instantiate(content::GameManagerTemplate()).GetComponent<GameManager>();
        manager->tutoDone = true; // no swing lesson at the HUD's start
        sr::Object& hudObject = world.CreateObject("Hud");
        hud = &hudObject.AddComponent<Hud>();
        hud->tutoTemplate = {"Lesson", [](sr::Object&) {}};
        powerButton = &world.CreateObject("Power", &hudObject).AddComponent<PowerButton>();
        hud->powerButton = powerButton;
        for (auto field : {&Hud::flyPanel, &Hud::levelFail, &Hud::nextPanel, &Hud::jumpB}) {
            sr::Object& panel = world.CreateObject("Panel", &hudObject);
            panel.SetActive(false);
            hud->*field = &panel;
        }
        if (withLevelDriver) {
            playManager = &world.CreateObject("PlayManager").AddComponent<PlayManager>();
            playManager->portalP = {"Portal", [](sr::Object& o) { o.AddComponent<Portal>(); }};
            playManager->hud = hud;
        }
        Steps(1);
    }

    /// A hero with trails and a capsule, found by the HUD and the level driver.
    Spider& MakePlayingHero(sr::Vec3 at = {30, 20, 0}) {
        Spider& hero = MakeHero(at);
        for (int i = 0; i < 2; ++i)
            hero.flyTrail.emplace_back(
                &world.CreateObject("FlyTrail", &hero.GetObject()).AddComponent<sr::Trail>());
        hero.capsule = &hero.GetObject().AddComponent<sr::CapsuleCollider>();
        hero.flyTime = 4;
        hero.flyspeed = 1;
        hero.isStart = true;
        if (playManager) playManager->spider = &hero;
        return hero;
    }

    /// A marker with trigger number `num`, a burst and a figure, like the street's pickups.
    sr::Object& MakeMarker(int32_t num) {
        sr::Object& o = world.CreateObject("Marker");
        o.AddComponent<Triggerer>(num);
        o.AddComponent<sr::ParticleEffect>();
        o.AddComponent<sr::MeshRenderer>();
        return o;
    }

    sr::Object& MakeObstacle() {
        sr::Object& o = MakeMarker(Triggerer::kObstacle);
        o.AddComponent<Obstacle>();
        return o;
    }
};

} // namespace game::test
