#pragma once
// Helpers for core tests: a world with a test device and a component that records its hooks.

#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"

#include <string>
#include <vector>

namespace sr::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// Appends "<name>:<hook>" to a shared journal for every hook it receives.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    int updates = 0;
    int steps = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        ++updates;
        Note("update");
    }
    void OnPhysicsStep() override {
        ++steps;
        Note("step");
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

struct CoreTestWorld {
    // Declared before the world: recorders still write to it while the world is torn down.
    std::vector<std::string> journal;
    TestDevice device;
    World world{&device};

    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
};

} // namespace sr::test
