#pragma once
// The leapfrog move that both run managers make: the segment behind the hero is switched off,
// cleared when the street asks for it, put where the segment just passed says the street goes on
// (that segment's first child) and switched on again, ready for its next laying pass.

#include "engine/core/Handle.hpp"

namespace sr {
class Object;
}

namespace game {

class EndlessPart;

/// Moves `moving` ahead of `passed` (clearing it first when `clear`) and traces the move; returns
/// its EndlessPart, or null, moving nothing, when either segment lacks what the move needs.
EndlessPart* MoveSegmentAhead(const sr::Ref<sr::Object>& moving, const sr::Ref<sr::Object>& passed,
                              bool clear);
/// Whether `segment` has what the move needs of it, moving or passed: an EndlessPart, and a first
/// child where the street goes on.
bool MovableSegment(const sr::Ref<sr::Object>& segment);

} // namespace game
