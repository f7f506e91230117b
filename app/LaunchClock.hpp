#pragma once
/// How long ago the process was started, for the report's start-up figure.

namespace app {

/// Seconds since the kernel started this process (to a hundredth of a second), or a negative
/// number where that cannot be read.
double SecondsSinceLaunch();

} // namespace app
