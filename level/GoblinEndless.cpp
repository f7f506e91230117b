/*
 * Runs an endless street from two segments that take turns. Starting a run applies the colours
 * chosen by levelColorsNums, puts both segments back, lays the first and sets play going. After
 * that, each accepted EndContinue moves one segment ahead of the other and lays it again, with
 * IsNight choosing the laying as at the start. The flag waitForMidPass drops further calls until
 * the delayed EnableWaitPass clears it.
 */
#include "level/GoblinEndless.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/DesignerData.hpp"
#include "game/Playing.hpp"
#include "street/EndlessPart.hpp"
#include "street/SegmentMove.hpp"

namespace game {
namespace {

EndlessPart* Segment(const sr::Ref<sr::Object>& end) {
    return end ? end->GetComponent<EndlessPart>() : nullptr;
}

} // namespace

void GoblinEndless::OnStart() {
    CheckDesignerRefs("GoblinEndless",
                      {{"first street segment (end1)", MovableSegment(end1)},
                       {"second street segment (end2)", MovableSegment(end2)},
                       {"day sky (otoJms)", bool(otoJms)},
                       {"camera (mainCam)", bool(mainCam)},
                       {"sky colours (cameraBackgroundColors)", !cameraBackgroundColors.empty()},
                       {"fog colours (fogColors)", !fogColors.empty()}});
}

void GoblinEndless::StartArcade(sr::Transform& spiT) {
    // Both colour lists need an entry at the index; a list that lacks one keeps the scene's colour.
    auto index = static_cast<size_t>(levelColorsNums);
    if (levelColorsNums >= 0 && index < fogColors.size())
        if (auto* render = GetWorld().GetSystem<sr::RenderSystem>())
            render->Settings().fogColor = fogColors[index];
    if (levelColorsNums >= 0 && index < cameraBackgroundColors.size() && mainCam)
        mainCam->backgroundColor = cameraBackgroundColors[index];
    EndlessPart* first = Segment(end1);
    EndlessPart* second = Segment(end2);
    // Leaving here keeps the colours already set, but moves no segment and does not start play.
    if (!first || !second) return; // named once at the start
    // A restart takes both segments back with what they hold; only the first is laid again.
    end1->SetActive(false);
    end2->SetActive(false);
    first->StartPos();
    second->StartPos();
    end1->SetActive(true);
    first->SpiderFind(spiT);
    second->SpiderFind(spiT);
    if (IsNight()) {
        first->CreateBuilds(true);
    } else {
        first->CreateBuilds(false);
        if (otoJms) otoJms->SetActive(true);
    }
    SetPlaying(GetWorld(), 1, true, "StartArcade");
}

// With firstOne true, end2 is moved relative to end1; with false the roles swap.
void GoblinEndless::EndContinue(bool firstOne) {
    if (waitForMidPass) return;
    EndlessPart* segment = MoveSegmentAhead(firstOne ? end2 : end1, firstOne ? end1 : end2, true);
    // Returning before the flag is set leaves the next call free to try again.
    if (!segment) return; // named once at the start
    segment->CreateBuilds(IsNight());
    waitForMidPass = true;
    // Without this timer the flag would stay set and no segment would move again.
    Invoke(&GoblinEndless::EnableWaitPass, kMidPassWait);
}

void GoblinEndless::EnableWaitPass() {
    waitForMidPass = false;
}

} // namespace game
