#pragma once
// Helpers for core tests: a world with a test device and a component that records its hooks.

#include "tests/support/TestWorld.hpp"

#include <string>
#include <vector>

namespace sr::test {

/// Appends "<name>:<hook>" to a shared journal for every hook it receives.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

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

// Made before the world: recorders still write to it while the world is torn down.
struct Journal {
    std::vector<std::string> journal;
};

struct CoreTestWorld : Journal, TestWorld {};

} // namespace sr::test
