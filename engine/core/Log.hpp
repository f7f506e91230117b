#pragma once
/// The platform's log: plain lines without levels. Lines are kept for tests and reports.

#include <string>
#include <string_view>
#include <vector>

namespace sr {

class Log {
public:
    /// Appends a line; echoes it to stderr when echo is on.
    static void Write(std::string_view line);
    static const std::vector<std::string>& Lines();
    static void Clear();
    static void SetEcho(bool on);
    /// True when some kept line equals `line`.
    static bool Contains(std::string_view line);
};

} // namespace sr
