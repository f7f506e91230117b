/*
 * Scans the raw text for nesting depth and runs the parser only when the depth is within the cap;
 * either failure comes back as an Error.
 */
#include "engine/core/Json.hpp"

#include <algorithm>

namespace sr {

int JsonNesting(std::string_view text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Leaves at the first bracket past the cap: with stopAbove 2, "[[[[" gives 3, not 4.
            if (deepest > stopAbove) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

Result<nlohmann::json> ParseJson(std::string_view text, int maxNesting) {
    if (JsonNesting(text, maxNesting) > maxNesting)
        return Error{"nested deeper than " + std::to_string(maxNesting) + " arrays and objects"};
    // The final false turns off parse exceptions, so bad text yields a discarded value instead.
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return Error{"not JSON"};
    return value;
}

} // namespace sr
