#pragma once
/// Runs the game without a window: fixed 1/60 s frames as fast as the machine allows.

#include "app/CommandLine.hpp"

#include <nlohmann/json.hpp>

namespace app {

struct RunSummary {
    nlohmann::json report;
    int exitCode = 0;
};

/// Builds the world with the game's scenes, runs it as the options say and returns the report.
RunSummary RunHeadless(const Options& options);

} // namespace app
