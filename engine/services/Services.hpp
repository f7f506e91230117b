#pragma once
/// Where game code finds the platform's services: one `Services` per world, added like any other
/// engine system by whoever makes the world (the runners through content::AddGameSystems, tests
/// with their own doubles). It owns what it serves and takes no part in the frame.
///
///     if (sr::GameServices* games = sr::Services::Games(GetWorld())) games->ShowLeaderboard(id);
///
/// A world without the system, or a system without game services, serves nothing: callers skip
/// the steps that need the service.

#include "engine/core/System.hpp"
#include "engine/services/GameServices.hpp"

#include <memory>

namespace sr {

class World;

class Services : public System {
public:
    explicit Services(std::unique_ptr<GameServices> games = nullptr) : games_(std::move(games)) {}

    /// The game services of `world`, or null when it has none.
    static GameServices* Games(const World& world);

    GameServices* GameServicesOrNull() const { return games_.get(); }
    /// Replaces the game services (a test's double); returns the new one, which the system owns.
    template <class T> T& SetGameServices(std::unique_ptr<T> games) {
        T& ref = *games;
        games_ = std::move(games);
        return ref;
    }

private:
    std::unique_ptr<GameServices> games_;
};

} // namespace sr
