#include "content/Systems.hpp"

#include "content/input/Bindings.hpp"
#include "content/services/LeaderboardScreen.hpp"
#include "engine/animation/AnimationSystem.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/services/LocalAdService.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/KeyHints.hpp"
#include "engine/ui/UiSystem.hpp"

#include <memory>

namespace content {

void AddGameSystems(sr::World& world) {
    // Order matters where systems share a stage: physics constraints run before the renderer reads
    // positions, and sound is mixed after the picture.
    // Keys press the on-screen controls before the UI routes the frame's reports.
    if (!world.GetSystem<sr::ui::ControlBindings>())
        world.AddSystem(std::make_unique<sr::ui::ControlBindings>(input::GameBindings()));
    if (!world.GetSystem<sr::ui::UiSystem>()) world.AddSystem(std::make_unique<sr::ui::UiSystem>(world));
    // The keys on the buttons, while the player plays by keys or a gamepad.
    if (!world.GetSystem<sr::ui::KeyHints>()) world.AddSystem(std::make_unique<sr::ui::KeyHints>());
    if (!world.GetSystem<sr::PhysicsWorld>()) world.AddSystem(std::make_unique<sr::PhysicsWorld>());
    if (!world.GetSystem<sr::AnimationSystem>()) world.AddSystem(std::make_unique<sr::AnimationSystem>());
    // Draws only where a GL context exists; headless worlds keep it for the render settings.
    if (!world.GetSystem<sr::RenderSystem>()) world.AddSystem(std::make_unique<sr::RenderSystem>());
    // Silent until the window layer gives the mixer a sound device.
    if (!world.GetSystem<sr::AudioSystem>())
        world.AddSystem(std::make_unique<sr::AudioSystem>(std::make_unique<sr::SilentBackend>()));
    // The desktop's game services keep their leaderboards beside the save file and show them on
    // the designer's leaderboard screen; a world without a device has no data folder, so none.
    // Its advertising service is the stand-in that shows its own panels, with no network.
    if (!world.GetSystem<sr::Services>()) {
        std::unique_ptr<sr::GameServices> games;
        if (world.HasDevice())
            games = std::make_unique<sr::LocalGameServices>(
                world.GetDevice(),
                sr::LocalGameServicesDef{.screen = [&world](const sr::LeaderboardView& board) {
                    services::ShowLeaderboardScreen(world, board);
                }});
        world.AddSystem(
            std::make_unique<sr::Services>(std::move(games), std::make_unique<sr::LocalAdService>(world)));
    }
}

} // namespace content
