/*
 * Hands out and takes back the registry slots behind weak handles; freed slots are reused last in,
 * first out, and keep their generation between owners.
 */
#include "engine/core/Handle.hpp"

#include "engine/core/Fatal.hpp"

#include <string>

namespace sr::detail {

void EmptyHandleFollowed(const char* where) {
    Fatal(std::string("an empty handle (never set, or its target destroyed) was followed in ") + where);
}

std::vector<uint32_t>& HandleRegistry::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

HandleId HandleRegistry::Acquire() {
    auto& slots = slots_;
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].used = true;
    return {index, slots[index].generation};
}

void HandleRegistry::Release(HandleId id) {
    auto& slots = slots_;
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].used = false;
    // Handles carrying the old generation stop matching here, so reusing the slot cannot revive
    // them, and a second Release of the same id returns early above.
    ++slots[id.index].generation;
    FreeList().push_back(id.index);
}

} // namespace sr::detail
