#include "engine/core/Trace.hpp"

#include "engine/core/World.hpp"

namespace sr {
namespace {
struct TraceState {
    std::FILE* file = nullptr;
    bool memory = false;
    std::vector<nlohmann::json> events;
};
TraceState& State() {
    static TraceState s;
    return s;
}
} // namespace

bool Trace::OpenFile(const std::string& path) {
    Close();
    State().file = std::fopen(path.c_str(), "w");
    return State().file != nullptr;
}

void Trace::KeepInMemory(bool on) { State().memory = on; }
bool Trace::InMemory() { return State().memory; }

void Trace::Close() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

bool Trace::Enabled() { return State().file || State().memory; }

void Trace::Event(const World& world, std::string_view name, nlohmann::json values) {
    auto& s = State();
    if (!s.file && !s.memory) return;
    nlohmann::json line = {{"event", name}, {"frame", world.GetTime().frameCount}, {"time", world.GetTime().time}};
    if (values.is_object())
        for (auto& [k, v] : values.items()) line[k] = v;
    if (s.file) {
        std::string text = line.dump();
        std::fputs(text.c_str(), s.file);
        std::fputc('\n', s.file);
    }
    if (s.memory) s.events.push_back(std::move(line));
}

const std::vector<nlohmann::json>& Trace::Events() { return State().events; }
void Trace::ClearEvents() { State().events.clear(); }

std::vector<nlohmann::json> Trace::EventsNamed(std::string_view name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : State().events)
        if (e["event"] == name) out.push_back(e);
    return out;
}

} // namespace sr
