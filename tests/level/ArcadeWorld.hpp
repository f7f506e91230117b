/*
 * Gives tests a small arcade run they can drive without loading the designer scene. The
 * constructor completes the inherited HUD first, then makes the camera, then fills in the manager
 * with its template, birth point, segments, part ends and colours. Its last act is a single step,
 * so the manager finds its references in place when it first runs. Tests then reach the spawned
 * hero through the manager and the current fog through the render system, while the private
 * helpers only serve the construction.
 */
#pragma once
// The arcade run manager on hand-made data: the bare hero of HeroPlayWorld as its hero template,
// an arcade HUD with its score, multiplier, stars and minimap, two segments of test buildings,
// five part ends 100 apart, a colour table and a camera that follows the hero.

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "hero/HeroPlayWorld.hpp"
#include "level/ArcadeManager.hpp"
#include "level/FollowTarget.hpp"
#include "street/EndlessColors.hpp"
#include "street/EndlessPart.hpp"

#include <string>

namespace game::test {

struct ArcadeWorld : HeroPlayWorld {
    // With the birth point at z 5 and a step of 100, the five part ends stand at z 105, 205, 305,
    // 405 and 505.
    static constexpr sr::Vec3 kBorn{30, 20, 5};
    static constexpr float kPointStep = 100;

    ArcadeManager* arcade = nullptr;
    sr::Camera* camera = nullptr;

    ArcadeWorld() {
        hud->isArcade = true;
        sr::Object& hudObject = hud->GetObject();
        hud->scoreText = &world.CreateObject("score", &hudObject).AddComponent<sr::ui::Text>();
        hud->carpanText = &world.CreateObject("carpan", &hudObject).AddComponent<sr::ui::Text>();
        hud->miniMap = &world.CreateObject("miniMap", &hudObject).AddComponent<sr::ui::Slider>();
        for (int i = 0; i < 5; ++i)
            hud->stars.emplace_back(&world.CreateObject("star", &hudObject).AddComponent<sr::ui::Image>());
        hud->kontStar = "empty";
        hud->orjStar = "gold";
        // Pointers to members let one loop fill three HUD fields. The panels start inactive, so a
        // test that finds one active knows it was shown during the run.
        for (auto field : {&Hud::arcFail, &Hud::arcOver, &Hud::arcFailCntBDis}) {
            sr::Object& panel = world.CreateObject("Panel", &hudObject);
            panel.SetActive(false);
            hud->*field = &panel;
        }
        hud->finalScoreText = &world.CreateObject("final", &hudObject).AddComponent<sr::ui::Text>();
        hud->highScoreT = &world.CreateObject("high", &hudObject).AddComponent<sr::ui::Text>();

        sr::Object& cam = world.CreateObject("Camera");
        camera = &cam.AddComponent<sr::Camera>();
        // The follow component is left without a target here, since no hero exists yet when the
        // camera is made.
        cam.AddComponent<FollowTarget>();

        sr::Object& runObject = world.CreateObject("ArcadeManager");
        arcade = &runObject.AddComponent<ArcadeManager>();
        // Manager and HUD refer to each other, so both directions have to be set by hand.
        arcade->hud = hud;
        hud->arcadeManager = arcade;
        arcade->cam = camera;
        arcade->spiderTemplates = {HeroTemplate()};
        arcade->born = &Point("Born", kBorn);
        arcade->end1 = &Segment("EndlessPart", Triggerer::kFirstSegmentMiddle);
        arcade->end2 = &Segment("EndlessPart2", Triggerer::kSecondSegmentMiddle);
        for (int i = 1; i <= 5; ++i)
            arcade->points.emplace_back(
                &Point("Point", {30, 0, kBorn.z + kPointStep * static_cast<float>(i)}));
        // Camera colours vary only in red and fog colours only in green, from 0.1 at index 0 to
        // 0.5 at index 4. A colour read back therefore tells both its table and its index.
        auto& colors = runObject.AddComponent<EndlessColors>();
        for (int i = 0; i < 5; ++i) {
            const float shade = 0.1f * static_cast<float>(i + 1);
            colors.camColors.push_back({shade, 0, 0, 1});
            colors.fogColors.push_back({0, shade, 0, 1});
        }
        arcade->endlessColors = &colors;
        Steps(1); // the run starts before the first frame
    }

    // Needs a hero already spawned by the run, because the manager's reference is dereferenced
    // without a check.
    Spider& Hero() { return *arcade->spider; }
    sr::Color Fog() { return world.GetSystem<sr::RenderSystem>()->Settings().fogColor; }

    /// The bare hero as a template, floating where he is spawned.
    static sr::ObjectTemplate HeroTemplate() {
        // The web angle object is created through the world of the object being built, so the
        // static template depends on no fixture instance. Gravity is off, which keeps the hero
        // from dropping while a test places him.
        return {"Hero", [](sr::Object& o) {
                    auto& spider = o.AddComponent<Spider>();
                    spider.rigid = &o.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.useGravity = false});
                    spider.capsule = &o.AddComponent<sr::CapsuleCollider>();
                    spider.webAngleObj = &o.GetWorld().CreateObject("WebAngle", &o);
                }};
    }

private:
    sr::Transform& Point(const char* name, sr::Vec3 at) {
        sr::Object& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o.GetTransform();
    }
    sr::Transform& Child(sr::Object& parent, const char* name, sr::Vec3 local = {}) {
        sr::Object& o = world.CreateObject(name, &parent);
        o.GetTransform().SetLocalPosition(local);
        return o.GetTransform();
    }
    // Positions of the children are local, so they move along when the segment is moved. NextPos
    // is created ahead of the other children and its offset of 200 marks where a following segment
    // would go.
    sr::Object& Segment(const char* name, int32_t middle) {
        sr::Object& seg = world.CreateObject(name);
        Child(seg, "NextPos", {0, 0, 200});
        auto& part = seg.AddComponent<EndlessPart>();
        part.build1Pos = &Child(seg, "Build1Pos", {-4, 0, -220});
        part.endPos = &Child(seg, "EndPos", {0, 0, 214});
        part.builds = &Child(seg, "Builds");
        part.takes = &Child(seg, "Takes");
        part.obs = &Child(seg, "Obs");
        part.takesStartPos = &Child(seg, "TakesStartPos", {0, 0, -200});
        part.takesEndPos = &Child(seg, "TakesEndPos", {0, 0, -30});
        // The same building serves both lists, so a row looks alike whichever list it is laid
        // from. Its Top child at height 60 and its Elevator are all it holds.
        const sr::ObjectTemplate building{
            "NightBuilding", [](sr::Object& root) {
                root.GetWorld().CreateObject("Top", &root).GetTransform().SetLocalPosition({0, 60, 0});
                root.GetWorld().CreateObject("Elevator", &root).AddComponent<Elevator>();
            }};
        part.buildsPre = {building};
        part.buildsPreN = {building};
        // Pickups and obstacles have empty builders: an instance is a bare object.
        part.takesPre = {{"Take", [](sr::Object&) {}}};
        part.obsPre = {{"Obstacle", [](sr::Object&) {}}};
        part.range1 = 32;
        part.range2 = 36;
        part.obsCount = 5;
        // The number handed in is what tells the two segments' middle markers apart.
        Child(seg, "Middle").GetObject().AddComponent<Triggerer>(middle);
        return seg;
    }
};

} // namespace game::test
