#pragma once
// A headless world for the level's tests: the game's systems, a game manager from the designer's
// data (its save folder is a fresh temporary folder) and helpers to find objects and run frames.

#include "content/Systems.hpp"
#include "game/GameTestWorld.hpp"

#include <string_view>

namespace game::test {

struct LevelTestWorld : GameTestWorld {
    GameManager& manager;
    sr::test::TraceRecording trace; // made after the manager: its start is not what a test counts

    LevelTestWorld() : manager(MakeAll(*this)) {}

    /// Objects with this name whose destroy is not pending.
    std::vector<sr::Object*> Named(std::string_view name) const {
        std::vector<sr::Object*> out;
        for (const auto& o : world.Objects())
            if (o->Name() == name && !o->DestroyRequested()) out.push_back(o.get());
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : sr::Trace::Events())
            out.push_back(e.value("event", std::string()));
        return out;
    }

private:
    static GameManager& MakeAll(LevelTestWorld& t) {
        content::AddGameSystems(t.world);
        return t.MakeManager();
    }
};

} // namespace game::test
