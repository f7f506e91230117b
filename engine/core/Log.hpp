#pragma once
/// The platform's log: plain lines without levels. Lines are kept for tests and reports.
///
/// A line often carries text from outside (a file's bytes, a name read from a file, a path): each
/// is kept as SafeText makes it, so no line can hold bytes that are not UTF-8, split in two, or
/// clear or colour the terminal it is echoed to.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class Log {
public:
    /// Appends a line; echoes it to stderr, after "strandrunner: ", when echo is on.
    static void Write(std::string_view line);
    static const std::vector<std::string>& Lines();
    /// How many lines were ever written: a mark from which LinesSince gives what came after, so
    /// that one run in a process that holds many (the tests) reports its own lines only.
    static uint64_t Written();
    /// The kept lines written since `mark` (a value of Written()).
    static std::vector<std::string> LinesSince(uint64_t mark);
    static void Clear();
    static void SetEcho(bool on);
    /// True when some kept line equals `line`.
    static bool Contains(std::string_view line);
};

} // namespace sr
