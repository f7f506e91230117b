#include "engine/core/Trace.hpp"

#include "engine/core/World.hpp"

#include <cerrno>
#include <cstring>

namespace sr {
namespace {
struct TraceState {
    std::FILE* file = nullptr;
    int lostErrno = 0; ///< the first failed write's error; nothing more is written after it
    bool memory = false;
    std::vector<nlohmann::json> events;
};
TraceState& State() {
    static TraceState s;
    return s;
}
} // namespace

Result<> Trace::OpenFile(const std::string& path) {
    // A trace still open is ended first; what it lost is of no concern to the new one.
    (void)Close();
    State().file = std::fopen(path.c_str(), "w");
    State().lostErrno = 0;
    if (!State().file) return Error{"cannot write " + path};
    return {};
}

void Trace::KeepInMemory(bool on) {
    State().memory = on;
}
bool Trace::InMemory() {
    return State().memory;
}

Result<> Trace::Close() {
    auto& s = State();
    if (!s.file) return {};
    if (std::fflush(s.file) != 0 && s.lostErrno == 0) s.lostErrno = errno ? errno : EIO;
    if (std::fclose(s.file) != 0 && s.lostErrno == 0) s.lostErrno = errno ? errno : EIO;
    s.file = nullptr;
    if (s.lostErrno != 0) return Error{std::strerror(s.lostErrno)};
    return {};
}

bool Trace::Enabled() {
    return State().file || State().memory;
}

void Trace::Event(const World& world, std::string_view name, nlohmann::json values) {
    auto& s = State();
    if (!s.file && !s.memory) return;
    nlohmann::json line = {
        {"event", name}, {"frame", world.GetTime().frameCount}, {"time", world.GetTime().time}};
    if (values.is_object())
        for (auto& [k, v] : values.items())
            line[k] = v;
    if (s.file && s.lostErrno == 0) {
        // Values may carry outside text: bytes that are not UTF-8 are replaced, not thrown on.
        std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += '\n';
        if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size())
            s.lostErrno = errno ? errno : EIO;
    }
    if (s.memory) s.events.push_back(std::move(line));
}

const std::vector<nlohmann::json>& Trace::Events() {
    return State().events;
}
void Trace::ClearEvents() {
    State().events.clear();
}

std::vector<nlohmann::json> Trace::EventsNamed(std::string_view name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : State().events)
        if (e["event"] == name) out.push_back(e);
    return out;
}

} // namespace sr
