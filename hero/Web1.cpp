/*
 * Catches on Elevator1 boxes and removes strand and anchor together, with no grace period.
 */
#include "hero/Web1.hpp"

#include "engine/core/Object.hpp"
#include "street/Elevator1.hpp"

namespace game {

bool Web1::IsCatchBox(const sr::Object& other) const {
    return other.GetComponent<Elevator1>() != nullptr;
}

void Web1::DestroyWeb() {
    RemoveStrand(true);
}

} // namespace game
