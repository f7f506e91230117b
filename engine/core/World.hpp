#pragma once
/// The world: every object, the frame loop, time, scenes, delayed calls, sequences and destroys.
///
/// Frame order (one call of Frame):
///   1. a scene change requested last frame: unload the old scene, build the new one
///   2. OnStart of every live component that has not started
///   3. systems' Input
///   4. physics steps: OnPhysicsStep of every component, then the systems' PhysicsStep
///   5. OnUpdate
///   6. due delayed calls, then sequences that can resume
///   7. systems' Animate
///   8. systems' Constrain
///   9. OnLateUpdate
///  10. systems' Render
///  11. due destroys take effect (OnDisable, OnDestroy)

#include "engine/core/MoveLog.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Sequence.hpp"
#include "engine/core/System.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeIndex.hpp"
#include "engine/input/Input.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace sr {

class Device;

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    /// `device` may be null for tests that need none; it must outlive the world.
    explicit World(Device* device = nullptr, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    /// A new empty object, active, at the origin, optionally under `parent` (keeping local values).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Template at its own placement, no parent.
    Object& Instantiate(const ObjectTemplate& tpl);
    /// Template at a world position and rotation, no parent.
    Object& Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation);
    /// Template at a world position and rotation under `parent` (world placement kept).
    Object& Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation, Object& parent);
    /// Template under `parent`, keeping the template's own local placement.
    Object& Instantiate(const ObjectTemplate& tpl, Object& parent);

    /// Destroys the object and its subtree at the end of the frame, or after `delay` scaled seconds.
    void Destroy(Object& object, float delay = 0);
    void Destroy(Component& component);

    /// Objects that exist now (including those whose destroy is pending).
    size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    /// Every component in creation order, those whose destroy is pending included.
    const std::vector<Component*>& Components() const { return components_; }

    /// First T on an active object of the loaded scenes, in creation order.
    template <class T> T* FindFirst() const {
        const auto& found = index_.Find<T>(components_);
        return found.empty() ? nullptr : static_cast<T*>(found.front().component);
    }
    /// Every T on active objects, in creation order. T is a component type, or an interface that
    /// some components implement as well (a listener).
    template <class T> std::vector<T*> FindAll() const {
        const auto& found = index_.Find<T>(components_);
        std::vector<T*> out;
        out.reserve(found.size());
        for (const TypeList::Entry& e : found) {
            if constexpr (std::is_base_of_v<Component, T>)
                out.push_back(static_cast<T*>(e.component));
            else
                out.push_back(dynamic_cast<T*>(e.component));
        }
        return out;
    }

    // Frame.
    /// Runs one frame of `realSeconds` of real time.
    void Frame(double realSeconds);
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

    // Scenes.
    void RegisterScene(int number, SceneBuilder builder);
    bool HasScene(int number) const { return scenes_.count(number) != 0; }
    /// Replaces the current scene at the start of the next frame.
    void LoadScene(int number);
    /// The scene built last, or -1 before the first.
    int SceneNumber() const { return sceneNumber_; }

    // Systems.
    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemsEpoch_ = NextSystemsEpoch();
        return ref;
    }
    template <class T> T* GetSystem() const {
        // Asked for many times a frame (a cast per system each time): the answer is kept per type
        // until this world's systems change; the epochs of all worlds differ.
        struct Kept {
            uint64_t epoch = 0;
            T* system = nullptr;
        };
        static thread_local Kept kept;
        if (kept.epoch == systemsEpoch_) return kept.system;
        T* found = nullptr;
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        kept = {systemsEpoch_, found};
        return found;
    }

    // Services.
    /// Pointer and key reports of the current frame; cleared at the end of each frame.
    InputState& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    /// Transforms changed since a system last read them (kept once one asks to watch).
    MoveLog& Moves() { return moves_; }
    /// The device services; asserts when the world was made without one.
    Device& GetDevice() const;
    bool HasDevice() const { return device_ != nullptr; }

private:
    friend class Object;
    friend class Component;

    struct DelayedCall {
        Ref<Component> owner;
        std::function<void()> fn;
        double due;
        bool unscaled;
        uint64_t order;
    };
    struct SequenceEntry {
        Ref<Component> owner;
        Sequence::Handle handle;
        bool stopped = false;
    };
    struct PendingDestroy {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    Object& NewObject(std::string name);
    Object& FinishInstantiate(Object& root);
    void RegisterComponent(Component& c);
    void ScheduleCall(Component& owner, std::function<void()> fn, float seconds, bool unscaled);
    void CancelCalls(const Component& owner);
    bool HasCalls(const Component& owner) const;
    void StartSequence(Component& owner, Sequence sequence);
    void StopSequences(const Component& owner);
    void StopSequencesInSubtree(Object& root);
    bool Resume(SequenceEntry& entry);

    void ChangeScene();
    void RunStarts();
    template <class Fn> void ForEachLive(int list, uint8_t idleBit, Fn&& fn);
    /// A component became live or stopped being live (Component::RefreshLive).
    void LiveChanged(Component& c);
    void RunDelayedCalls();
    void RunSequences();
    void RunDestroys(bool all);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void Compact();

    static uint64_t NextSystemsEpoch();
    Device* device_;
    Random random_;
    InputState input_;
    Time time_;
    MoveLog moves_;
    double accumulator_ = 0;
    std::vector<std::unique_ptr<System>> systems_;
    uint64_t systemsEpoch_ = NextSystemsEpoch(); // changes with every system added, in every world
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_; // creation order; null where destroyed until compacted
    mutable TypeIndex index_;            // lookups by type; reads are const, the lists made on demand
    // Per-frame hooks, in creation order: every component until its class shows it has no such
    // hook (a scene's thousands of drawn boxes then cost nothing per frame). Beside them, a bit for
    // each that is live, so that the frame's loops skip the rest (pooled and switched-off objects
    // are most of a list) 64 at a time without reading them. A component found without the hook
    // leaves a hole, closed up once holes are half the list.
    struct HookList {
        std::vector<Component*> items; // null: a hole
        std::vector<uint64_t> live;
        size_t holes = 0;
        void Push(Component* c, bool on);
        void SetLive(size_t slot, bool on);
        bool Live(size_t slot) const { return (live[slot >> 6] >> (slot & 63)) & 1; }
    };
    static constexpr int kHookLists = 3;
    HookList hooks_[kHookLists]; // OnUpdate, OnPhysicsStep, OnLateUpdate
    /// Drops the list's holes and the entries `drop` names, keeping the order and the places.
    template <class Drop> void CloseUp(int list, Drop&& drop);
    // Objects that had a component destroyed on its own since the last compaction.
    std::vector<Ref<Object>> lostComponents_;
    std::vector<Component*> pendingStart_;
    // A component waiting for its OnStart came or became live since the last look: only then can
    // a look at pendingStart_ start one.
    bool startsDue_ = false;
    std::vector<DelayedCall> calls_;
    uint64_t callOrder_ = 0;
    std::vector<std::unique_ptr<SequenceEntry>> sequences_;
    std::vector<PendingDestroy> destroys_;
    std::map<int, SceneBuilder> scenes_;
    int sceneNumber_ = -1;
    int pendingScene_ = -1;
    int instantiating_ = 0;
    bool needsCompact_ = false;
};

} // namespace sr
