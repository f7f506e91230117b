/*
 * Picks the boxes this strand sticks to and lets a stuck one outlast its first DestroyWeb call by
 * kStuckGrace.
 */
#include "hero/Web.hpp"

#include "engine/core/Object.hpp"
#include "street/Elevator.hpp"

namespace game {

bool Web::IsCatchBox(const sr::Object& other) const {
    return other.GetComponent<Elevator>() != nullptr;
}

void Web::DestroyWeb() {
    if (hitTavan)
        Invoke(&Web::DestroyNow, kStuckGrace);
    else
        DestroyNow();
}

void Web::DestroyNow() {
    RemoveStrand(true);
}

} // namespace game
