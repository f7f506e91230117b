#pragma once
/// The end of the program for a fault of the code itself, never of its input: an empty handle
/// followed, the value of a failed result taken. One line on stderr says what, then the program
/// aborts, in every build (a debugger or a core dump then shows where).

#include <string_view>

namespace sr {

[[noreturn]] void Fatal(std::string_view what);

} // namespace sr
