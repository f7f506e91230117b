#pragma once
// A headless world with hand-made street segments: buildings whose "Top" marker stands off the
// origin in x (so aligning the origin instead of the marker shows), day and night templates told
// apart by name, and plain pickups and obstacles.

#include "content/Systems.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "street/Elevator.hpp"
#include "street/EndlessPart.hpp"
#include "tests/support/TestWorld.hpp"

#include <string>
#include <vector>

namespace game::test {

inline constexpr float kTopOffsetX = 3.5f;

inline sr::ObjectTemplate TestBuilding(std::string name) {
    return {std::move(name), [](sr::Object& root) {
                sr::World& world = root.GetWorld();
                world.CreateObject("Top", &root).GetTransform().SetLocalPosition({kTopOffsetX, 60, 0});
                sr::Object& box = world.CreateObject("Elevator", &root);
                box.AddComponent<sr::BoxCollider>(
                    sr::BoxColliderDef{.size = {10, 60, 20}, .center = {5, 30, 0}, .isTrigger = true});
                box.AddComponent<Elevator>();
            }};
}

inline sr::ObjectTemplate Plain(std::string name) {
    return {std::move(name), [](sr::Object&) {}};
}

struct SegmentWorld : sr::test::TestWorld {
    sr::test::TraceRecording trace;

    SegmentWorld() { content::AddGameSystems(world); }

    /// A segment at `at`: child 0 "NextPos" 200 ahead, cursor at local (-4, 0, cursorZ), far end
    /// at local z `endZ`, pickup stretch from local z -200 to -30.
    EndlessPart& Segment(const char* name, sr::Vec3 at = {}, float cursorZ = -245, float endZ = 214) {
        sr::Object& seg = world.CreateObject(name);
        seg.GetTransform().SetPosition(at);
        Child(seg, "NextPos", {0, 0, 200});
        auto& part = seg.AddComponent<EndlessPart>();
        part.build1Pos = &Child(seg, "Build1Pos", {-4, 0, cursorZ});
        part.endPos = &Child(seg, "EndPos", {0, 0, endZ});
        part.builds = &Child(seg, "Builds");
        part.takes = &Child(seg, "Takes");
        part.obs = &Child(seg, "Obs");
        part.takesStartPos = &Child(seg, "TakesStartPos", {0, 0, -200});
        part.takesEndPos = &Child(seg, "TakesEndPos", {0, 0, -30});
        part.buildsPre = {TestBuilding("DayBuilding")};
        part.buildsPreN = {TestBuilding("NightBuilding")};
        part.takesPre = {Plain("Coin"), Plain("Shield")};
        part.obsPre = {Plain("Obstacle")};
        part.range1 = 32;
        part.range2 = 36;
        part.takesXPos = 30;
        part.obsMinY = 14;
        part.obsMaxY = 34;
        return part;
    }

    /// Names of the live children of `container`.
    static std::vector<std::string> Live(const sr::Transform& container) {
        std::vector<std::string> out;
        for (sr::Transform* c : container.Children())
            if (!c->GetObject().DestroyRequested()) out.push_back(c->GetObject().Name());
        return out;
    }

private:
    sr::Transform& Child(sr::Object& parent, const char* name, sr::Vec3 local = {}) {
        sr::Object& o = world.CreateObject(name, &parent);
        o.GetTransform().SetLocalPosition(local);
        return o.GetTransform();
    }
};

} // namespace game::test
