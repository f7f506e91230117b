/*
 * Turns a component's list of references into log lines and one verdict.
 */
#include "game/DesignerData.hpp"

#include "engine/core/Log.hpp"

#include <string>

namespace game {

bool CheckDesignerRefs(std::string_view owner, std::initializer_list<DesignerRef> refs) {
    bool all = true;
    for (const DesignerRef& ref : refs) {
        if (ref.present) continue;
        // The loop goes on, so one call names each missing reference; an empty list gives true.
        all = false;
        sr::Log::Write(std::string(owner) + ": the scene's data has no " + std::string(ref.name) +
                       "; what needs it is skipped");
    }
    return all;
}

} // namespace game
