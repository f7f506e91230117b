#pragma once
/// Engine modules (physics, animation, UI, rendering) plug into the frame through this interface.
/// The world calls them at their fixed places in the frame order, in the order they were added.

namespace sr {

class World;

class System {
public:
    virtual ~System() = default;
    /// Frame stage 3: route pointer and key reports.
    virtual void Input(World&) {}
    /// Frame stage 4, after every component's OnPhysicsStep: simulate one step of `dt` seconds and
    /// deliver the step's trigger events.
    virtual void PhysicsStep(World&, float /*dt*/) {}
    /// Frame stage 7: advance state machines by the frame's scaled duration.
    virtual void Animate(World&, float /*dt*/) {}
    /// Frame stage 8: position constraints.
    virtual void Constrain(World&) {}
    /// Frame stage 10.
    virtual void Render(World&) {}
    /// After a scene was unloaded, before the next one is built.
    virtual void SceneUnloaded(World&) {}
};

} // namespace sr
