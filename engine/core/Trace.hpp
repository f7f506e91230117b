#pragma once
/// Game events as JSON lines, for `--trace FILE` and for tests.
///
/// Game code writes `Trace::Event(world, "strand thrown", {{"hand", "left"}, {"throwAngle", 22}})`;
/// each line carries the event name, the frame and the scaled time. Writing is off until a sink is
/// opened, so the calls cost a branch in ordinary play.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class World;

class Trace {
public:
    /// Starts writing to `path` (truncating it); fails when the file cannot be opened.
    static Result<> OpenFile(const std::string& path);
    /// Keeps events in memory (tests read them with Events()).
    static void KeepInMemory(bool on);
    /// Ends writing to the file. Fails, saying why in one line, when some of the trace was lost
    /// (a failed write, flush or close: a full disk, say).
    static Result<> Close();
    static bool InMemory();
    static bool Enabled();

    /// Records one event; `values` is a JSON object (may be empty).
    static void Event(const World& world, std::string_view name,
                      nlohmann::json values = nlohmann::json::object());

    static const std::vector<nlohmann::json>& Events();
    static void ClearEvents();
    /// Events with this name, in order.
    static std::vector<nlohmann::json> EventsNamed(std::string_view name);
};

} // namespace sr
