#pragma once
/// The designer's references a component needs, checked once when it starts: each missing one is
/// named in one log line, and the operations that need it skip it silently from then on (a
/// restart or a segment move says nothing more).

#include <initializer_list>
#include <string_view>

namespace game {

/// One reference the scene's data should set, and whether it does.
struct DesignerRef {
    std::string_view name;
    bool present = false;
};

/// Logs "<owner>: the scene's data has no <name>; what needs it is skipped" for each missing
/// reference. True when none is missing.
bool CheckDesignerRefs(std::string_view owner, std::initializer_list<DesignerRef> refs);

} // namespace game
