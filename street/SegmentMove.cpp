/*
 * Checks both segments before touching either, then switches the moving one off, clears it on
 * request, places it and switches it on. Laying new content is left to the caller, through the
 * returned segment.
 */
#include "street/SegmentMove.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/Transform.hpp"
#include "street/EndlessPart.hpp"

namespace game {

// Stricter than the move itself, which needs the EndlessPart only of `moving` and the child only
// of `passed`.
bool MovableSegment(const sr::Ref<sr::Object>& segment) {
    return segment && segment->GetComponent<EndlessPart>() && segment->GetTransform().GetChild(0);
}

EndlessPart* MoveSegmentAhead(const sr::Ref<sr::Object>& moving, const sr::Ref<sr::Object>& passed,
                              bool clear) {
    EndlessPart* segment = moving ? moving->GetComponent<EndlessPart>() : nullptr;
    sr::Transform* next = passed ? passed->GetTransform().GetChild(0) : nullptr;
    if (!segment || !next) return nullptr;
    moving->SetActive(false);
    // This resets the laying cursor in local space, so the move below carries it along.
    if (clear) segment->DisableAndActivate();
    moving->GetTransform().SetPosition(next->Position());
    moving->SetActive(true);
    const sr::Vec3 at = moving->GetTransform().Position();
    sr::Trace::Event(segment->GetWorld(), "segment moved",
                     {{"segment", moving->Name()}, {"position", {at.x, at.y, at.z}}, {"cleared", clear}});
    return segment;
}

} // namespace game
