#pragma once
#include <cstdint>
/// Behaviour attached to an object. The world calls its hooks in the frame order of docs/engine.md.

#include "engine/core/Handle.hpp"

#include <functional>
#include <vector>

namespace sr {

class Object;
class Transform;
class World;
class Collider;
class Sequence;
struct TypeKind;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const { return *transform_; }
    World& GetWorld() const { return *world_; }

    bool Enabled() const { return enabled_; }
    /// Enables or disables; OnEnable / OnDisable follow when that changes whether the component is live.
    void SetEnabled(bool on);
    /// Enabled, created, not being destroyed, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }
    /// True once destroyed (OnDestroy has run); it still exists until the frame's destroys end.
    bool Destroyed() const { return destroyed_; }

    // Lookups (defined in Object.hpp).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren() const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Calls this component's own operation after `seconds` of scaled time (unscaled when asked).
    /// The call is dropped when the object is destroyed and still runs while it is inactive.
    template <class T> void Invoke(void (T::*op)(), float seconds, bool unscaled = false) {
        T* self = static_cast<T*>(this);
        ScheduleCall([self, op] { (self->*op)(); }, seconds, unscaled);
    }
    /// Drops every pending delayed call of this component.
    void CancelInvokes();
    /// True while a delayed call of this component is pending.
    bool IsInvoking() const;

    /// Starts a timed sequence that belongs to this component; it runs until its first wait now.
    void StartSequence(Sequence sequence);
    /// Stops every sequence of this component.
    void StopAllSequences();

    /// Delivers a trigger event from the physics bridge; live components only.
    static void SendTriggerEnter(Component& target, Collider& other) {
        if (target.live_) target.OnTriggerEnter(other);
    }

protected:
    /// Lifecycle hooks, all optional.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    // The base versions note that the class has no such hook, so the world stops calling it.
    virtual void OnUpdate() { idleHooks_ |= kIdleUpdate; }
    virtual void OnPhysicsStep() { idleHooks_ |= kIdleStep; }
    virtual void OnLateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class TypeIndex;
    void ScheduleCall(std::function<void()> fn, float seconds, bool unscaled);
    /// Re-evaluates whether the component is live and calls OnEnable / OnDisable on a change.
    void RefreshLive();

    Object* object_ = nullptr;
    // The object's own transform and world, kept here: the hottest lookups of every component.
    Transform* transform_ = nullptr;
    World* world_ = nullptr;
    // The world's lookups by type: creation order, class, and whether lookups see it now.
    uint64_t serial_ = 0;
    TypeKind* kind_ = nullptr;
    static constexpr uint8_t kIdleUpdate = 1, kIdleStep = 2, kIdleLateUpdate = 4;
    uint8_t idleHooks_ = 0;
    // Its place in each of the world's hook lists (World::hooks_), or none.
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    uint32_t hookSlot_[3] = {kNoSlot, kNoSlot, kNoSlot};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    bool findable_ = false;
};

} // namespace sr
