#include "content/street/EndlessStreet.hpp"

#include "content/street/Buildings.hpp"
#include "content/street/Props.hpp"
#include "engine/core/World.hpp"
#include "street/EndlessPart.hpp"

namespace content::street {
namespace {

// Cycle of the chase street's colours by stage: day, day, night.
constexpr int32_t kColorCycle = 3;
constexpr int32_t kNight = 0, kDay = 1;

sr::Transform& Child(sr::World& world, sr::Object& parent, const char* name, sr::Vec3 local = {}) {
    sr::Object& o = world.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(local);
    return o.GetTransform();
}

} // namespace

int32_t ChaseColorsIndex(int32_t endlessDoneCount) {
    return endlessDoneCount % kColorCycle == kColorCycle - 1 ? kNight : kDay;
}

const std::vector<sr::Color>& ChaseSkyColors() {
    // Night: deep blue over the lit windows; day: the afternoon sky of the tutorial street.
    static const std::vector<sr::Color> colors{{0.05f, 0.07f, 0.16f, 1}, {0.55f, 0.72f, 0.9f, 1}};
    return colors;
}

const std::vector<sr::Color>& ChaseFogColors() {
    // The fog matches the sky so the far end of the street fades into it.
    static const std::vector<sr::Color> colors{{0.07f, 0.09f, 0.18f, 1}, {0.62f, 0.74f, 0.88f, 1}};
    return colors;
}

game::EndlessPart& MakeEndlessSegment(sr::World& world, sr::Object& parent, const char* name,
                                      int32_t middleTrigNum, sr::Vec3 position) {
    sr::Object& segment = world.CreateObject(name, &parent);
    segment.GetTransform().SetPosition(position);
    // Child 0 first: the run manager moves the other segment to it.
    Child(world, segment, "NextPos", {0, 0, kSegmentStride});
    auto& part = segment.AddComponent<game::EndlessPart>();
    part.build1Pos = &Child(world, segment, "Build1Pos", {-4, 0, kFirstCursorZ});
    part.endPos = &Child(world, segment, "EndPos", {0, 0, kSegmentEnd});
    part.builds = &Child(world, segment, "Builds");
    part.takes = &Child(world, segment, "Takes");
    part.obs = &Child(world, segment, "Obs");
    part.takesStartPos = &Child(world, segment, "TakesStartPos", {0, 0, kTakesNearZ});
    part.takesEndPos = &Child(world, segment, "TakesEndPos", {0, 0, kTakesFarZ});
    world
        .Instantiate(
            MarkerTemplate(middleTrigNum, kMiddleMarkerSize),
            segment.GetTransform().TransformPoint({kTakesX, kMiddleMarkerSize.y * 0.5f, kMiddleMarkerZ}),
            sr::Quat::Identity(), segment)
        .SetName("MiddleMarker");
    part.buildsPre = DayBuildingTemplates();
    part.buildsPreN = NightBuildingTemplates();
    part.takesPre = PickupTemplates();
    part.obsPre = ObstacleTemplates();
    part.range1 = kGapMin;
    part.range2 = kGapBound;
    part.obsCount = kDefaultObstacles;
    part.takesXPos = kTakesX;
    part.obsMinY = kTakesMinY;
    part.obsMaxY = kTakesMaxY;
    return part;
}

} // namespace content::street
