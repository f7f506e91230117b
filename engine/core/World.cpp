/*
 * Runs a scene frame by frame and owns the objects, sequences and systems in it. Components enter
 * through RegisterComponent, which places them in the type index, the per-hook lists and the queue
 * for OnStart; Frame then drives starts, physics steps, updates, delayed calls, sequences and
 * destroys in a fixed order. Destruction has two stages: DestroyNow and DestroyComponentNow run
 * the hooks and set flags, and Compact later drops the raw pointers and frees the memory. Loops
 * can therefore keep using a component that was destroyed meanwhile. Code that adds another list
 * of raw component pointers has to purge it in Compact too.
 */
#include "engine/core/World.hpp"

#include "engine/core/Fatal.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>

namespace sr {

World::World(Device* device, uint64_t seed) : device_(device), random_(seed) {}

uint64_t World::NextSystemsEpoch() {
    // Counting starts at 1, so an epoch never equals the 0 that an unfilled GetSystem cache holds.
    static std::atomic<uint64_t> epoch{0};
    return ++epoch;
}

World::~World() {
    // Objects go first: their components may still talk to the systems while being destroyed.
    for (auto& o : objects_)
        if (!o->transform_.Parent() && !o->destroyed_) DestroyNow(*o);
    // Frees the objects here, while the systems still exist.
    Compact();
    for (auto& s : sequences_)
        if (s->handle) s->handle.destroy();
    sequences_.clear();
    // No system kept for a lookup outlives its world, nor is found while they go.
    systemsEpoch_ = NextSystemsEpoch();
    systems_.clear();
    systemsEpoch_ = NextSystemsEpoch();
}

Device& World::GetDevice() const {
    if (!device_) Fatal("a world made without a device was asked for it");
    return *device_;
}

// ---- objects ---------------------------------------------------------------------------------

Object& World::NewObject(std::string name) {
    // Each object has its own allocation, so references handed out stay valid when objects_ grows.
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *objects_.back();
}

Object& World::CreateObject(std::string name, Object* parent) {
    Object& o = NewObject(std::move(name));
    if (parent) o.transform_.SetParent(&parent->transform_, false);
    return o;
}

// The component must be fully constructed by now, because the index files it under its dynamic
// type. It joins all three hook lists whether or not its class has the hooks; ForEachLive takes it
// out of a list after a call shows the hook idle.
void World::RegisterComponent(Component& c) {
    components_.push_back(&c);
    index_.Added(c, c.object_->ActiveInHierarchy());
    for (int k = 0; k < kHookLists; ++k) {
        // The slot is the size before the push, which is the place the component is about to take.
        c.hookSlot_[k] = static_cast<uint32_t>(hooks_[k].items.size());
        hooks_[k].Push(&c, c.live_);
    }
    pendingStart_.push_back(&c);
    startsDue_ = true;
}

Object& World::FinishInstantiate(Object& root) {
    // A template's build may instantiate further templates, so the counter goes for example 1, 2,
    // 1, 0. Only the outermost call reaches zero and runs CreatePending, by which time the whole
    // nested tree is built and placed.
    if (--instantiating_ == 0) root.CreatePending();
    return root;
}

Object& World::Instantiate(const ObjectTemplate& tpl) {
    ++instantiating_;
    Object& root = NewObject(tpl.name);
    if (tpl.build) tpl.build(root);
    return FinishInstantiate(root);
}

Object& World::Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation) {
    ++instantiating_;
    Object& root = NewObject(tpl.name);
    if (tpl.build) tpl.build(root);
    // Set after build, so this placement wins over one the template gave its root, and before
    // FinishInstantiate, so CreatePending runs with the object in position.
    root.transform_.SetPosition(position);
    root.transform_.SetRotation(rotation);
    return FinishInstantiate(root);
}

Object& World::Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation, Object& parent) {
    ++instantiating_;
    Object& root = NewObject(tpl.name);
    if (tpl.build) tpl.build(root);
    root.transform_.SetPosition(position);
    root.transform_.SetRotation(rotation);
    root.transform_.SetParent(&parent.transform_, true);
    return FinishInstantiate(root);
}

Object& World::Instantiate(const ObjectTemplate& tpl, Object& parent) {
    ++instantiating_;
    Object& root = NewObject(tpl.name);
    if (tpl.build) tpl.build(root);
    root.transform_.SetParent(&parent.transform_, false);
    return FinishInstantiate(root);
}

void World::Destroy(Object& object, float delay) {
    if (object.destroyed_) return;
    // Minus infinity is due at whatever time the next RunDestroys looks. A delay counts on the
    // scaled clock: at time 10, a delay of 2.5 gives 12.5. An object may be queued twice, as
    // DestroyNow ignores one already destroyed.
    double due = delay > 0 ? time_.time + delay : -std::numeric_limits<double>::infinity();
    if (delay <= 0) object.destroyRequested_ = true;
    destroys_.push_back({Ref<Object>(&object), {}, due});
}

void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    destroys_.push_back({{}, Ref<Component>(&component), -std::numeric_limits<double>::infinity()});
}

// Works in separate passes over the subtree: first everything is marked as going and loses its
// live state, then the OnDestroy hooks run, and only then are the destroyed flags set and lookups,
// sequences and calls withdrawn. A hook can thus still reach its parents, children and siblings.
// Nothing is freed here; that is left to Compact.
void World::DestroyNow(Object& root) {
    if (root.destroyed_) return;
    // Whole subtree, parents before children.
    std::vector<Object*> subtree{&root};
    // Goes by index because the loop appends to the vector it walks, which may reallocate it.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_.Children())
            subtree.push_back(&c->GetObject());
    for (Object* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            c->RefreshLive();
        }
    }
    for (Object* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            // Components are indexed with the size read each time, so a hook that adds one to this
            // object does not break the loop.
            Component& c = *o->components_[i];
            if (c.created_ && !c.destroyed_) c.OnDestroy();
        }
    for (Object* o : subtree) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            index_.SetFindable(*c, false);
            StopSequences(*c);
            CancelCalls(*c);
        }
        o->destroyed_ = true;
    }
    // Only the root needs detaching: a surviving parent must not keep a child that Compact will
    // free, while the links inside the subtree go together.
    root.transform_.DetachFromParent();
    needsCompact_ = true;
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    c.destroying_ = true;
    c.RefreshLive();
    if (c.created_) c.OnDestroy();
    c.destroyed_ = true;
    index_.SetFindable(c, false);
    StopSequences(c);
    CancelCalls(c);
    // Compact looks for destroyed components only on the objects noted here, so without this entry
    // the component would stay in its object's list.
    lostComponents_.push_back(c.object_);
    needsCompact_ = true;
}

// Takes the due entries out and runs them, up to eight rounds, so that hooks which keep requesting
// destroys cannot hold the frame forever. What is left then waits for the next call.
void World::RunDestroys(bool all) {
    // Destroys requested by OnDestroy hooks of this pass run in the same pass.
    for (size_t guard = 0; guard < 8 && !destroys_.empty(); ++guard) {
        // Most frames only wait on delayed destroys: nothing to sort out.
        if (!all && std::none_of(destroys_.begin(), destroys_.end(),
                                 [this](const PendingDestroy& d) { return d.due <= time_.time; }))
            break;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_)
            (all || d.due <= time_.time ? due : later).push_back(d);
        // Put back before any hook runs, so requests made by OnDestroy are appended to destroys_
        // and not lost or mixed into the round being run.
        destroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due) {
            if (Object* o = d.object.Get()) DestroyNow(*o);
            if (Component* c = d.component.Get()) DestroyComponentNow(*c);
        }
    }
    Compact();
}

// The order matters: the lists of raw pointers are purged first, since their tests read destroyed_
// from the components, and the owning lists that free those components come after.
void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    auto gone = [](Component* c) { return c == nullptr || c->destroyed_; };
    std::erase_if(components_, gone);
    // A live component is not destroyed: only the others are read.
    for (int k = 0; k < kHookLists; ++k)
        CloseUp(k,
                [&](const HookList& list, size_t i) { return !list.Live(i) && list.items[i]->destroyed_; });
    std::erase_if(pendingStart_, gone);
    // Components destroyed on their own, on objects that live on (only those objects are looked
    // at: a scene holds thousands that never lose one).
    for (const Ref<Object>& ref : lostComponents_)
        if (Object* o = ref.Get(); o && !o->destroyed_)
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    lostComponents_.clear();
    // Coroutine frames are destroyed here and not where they are stopped, because a sequence can
    // be stopped from inside its own run, and a running coroutine must not be destroyed.
    std::erase_if(sequences_, [](const std::unique_ptr<SequenceEntry>& s) {
        if (!s->stopped) return false;
        if (s->handle) s->handle.destroy();
        return true;
    });
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

// ---- delayed calls and sequences -------------------------------------------------------------

void World::ScheduleCall(Component& owner, std::function<void()> fn, float seconds, bool unscaled) {
    double now = unscaled ? time_.unscaledTime : time_.time;
    // The due time belongs to the clock chosen here, and RunDelayedCalls compares it with the same
    // one. The running order number separates calls due at the same moment.
    calls_.push_back({Ref<Component>(&owner), std::move(fn), now + seconds, unscaled, callOrder_++});
}

void World::CancelCalls(const Component& owner) {
    std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner.Get() == &owner || !c.owner; });
}

bool World::HasCalls(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& c) { return c.owner.Get() == &owner; });
}

void World::RunDelayedCalls() {
    // Due calls are moved out before any runs, so a function may schedule new calls freely; those
    // wait for the next frame, even with a delay of zero.
    std::vector<DelayedCall> due;
    std::erase_if(calls_, [&](DelayedCall& c) {
        double now = c.unscaled ? time_.unscaledTime : time_.time;
        if (c.due > now) return false;
        due.push_back(std::move(c));
        return true;
    });
    // Earliest first, and equal times in the order of scheduling: of two calls due at 3.0 with
    // orders 7 and 4, the one with 4 runs first.
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due)
        if (c.owner) c.fn();
}

void World::StartSequence(Component& owner, Sequence sequence) {
    // Release hands the coroutine over, so from here each path must either destroy it or store it
    // in sequences_.
    Sequence::Handle h = sequence.Release();
    if (!h) return;
    if (!owner.object_->ActiveInHierarchy() || owner.destroyed_) {
        Log::Write("sequence not started: object " + owner.object_->Name() + " is inactive");
        h.destroy();
        return;
    }
    // Must be set before the first resume, since the body starts running there.
    h.promise().world = this;
    sequences_.push_back(std::make_unique<SequenceEntry>(SequenceEntry{Ref<Component>(&owner), h}));
    SequenceEntry* entry = sequences_.back().get();
    // Runs the body at once, up to its first wait. It may start other sequences and so grow
    // sequences_, but the entry has its own allocation and the pointer stays good.
    entry->handle.resume();
    if (entry->handle.done()) entry->stopped = true;
    needsCompact_ = needsCompact_ || entry->stopped;
}

void World::StopSequences(const Component& owner) {
    for (auto& s : sequences_)
        if (s->owner.Get() == &owner) {
            s->stopped = true;
            needsCompact_ = true;
        }
}

void World::StopSequencesInSubtree(Object& root) {
    for (auto& s : sequences_) {
        Component* c = s->owner.Get();
        if (c && (c->object_ == &root || c->object_->transform_.IsChildOf(root.transform_))) {
            s->stopped = true;
            needsCompact_ = true;
        }
    }
}

// Resumes the sequence if its wait is over and returns true only when the body has finished.
bool World::Resume(SequenceEntry& e) {
    auto& p = e.handle.promise();
    bool ready = false;
    switch (p.wait) {
    case Sequence::WaitKind::None:
        ready = true;
        break;
    case Sequence::WaitKind::ScaledUntil:
        ready = time_.time >= p.until;
        break;
    case Sequence::WaitKind::UnscaledUntil:
        ready = time_.unscaledTime >= p.until;
        break;
    case Sequence::WaitKind::Condition:
        // An empty condition counts as met.
        ready = !p.condition || p.condition();
        break;
    case Sequence::WaitKind::Frame:
        // Strictly later: a wait with frame 12 ends when frameCount is 13.
        ready = time_.frameCount > p.frame;
        break;
    }
    // The condition just called may itself have stopped this sequence, so the flag is read after
    // the switch.
    if (!ready || e.stopped) return false;
    // Cleared before resuming, because the body sets its next wait while it runs and clearing
    // afterwards would wipe it.
    p.wait = Sequence::WaitKind::None;
    e.handle.resume();
    return e.handle.done();
}

void World::RunSequences() {
    // The size is read on each turn, so sequences started by a resumed one are also looked at in
    // this pass.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        SequenceEntry& e = *sequences_[i];
        if (e.stopped) continue;
        // A sequence whose owner is gone stops without running again.
        if (!e.owner || Resume(e)) e.stopped = true;
        if (e.stopped) needsCompact_ = true;
    }
}

// ---- scenes ----------------------------------------------------------------------------------

void World::RegisterScene(int number, SceneBuilder builder) {
    scenes_[number] = std::move(builder);
}

void World::LoadScene(int number) {
    // An unknown number leaves an earlier request standing; of several valid ones the last wins.
    // ChangeScene relies on this check when it calls the builder.
    if (!HasScene(number)) {
        Log::Write("LoadScene: no scene " + std::to_string(number));
        return;
    }
    pendingScene_ = number;
}

void World::ChangeScene() {
    int next = pendingScene_;
    // Cleared first, so a LoadScene made by an OnDestroy hook or by the new scene's builder holds
    // for the next frame.
    pendingScene_ = -1;
    // Gathered before destroying, as hooks may create objects and reallocate objects_. Only a
    // root's keep_ is consulted; its children share its fate.
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->transform_.Parent() && !o->keep_ && !o->destroyed_) roots.push_back(o.get());
    for (Object* o : roots)
        DestroyNow(*o);
    needsCompact_ = true;
    Compact();
    for (auto& s : systems_)
        s->SceneUnloaded(*this);
    // Set before the builder runs, so the builder already reads its own number.
    sceneNumber_ = next;
    scenes_[next](*this);
}

// ---- the frame -------------------------------------------------------------------------------

void World::HookList::Push(Component* c, bool on) {
    // One word of bits serves 64 slots, so a new word is needed at sizes 0, 64, 128 and so on.
    if (items.size() % 64 == 0) live.push_back(0);
    items.push_back(c);
    SetLive(items.size() - 1, on);
}

void World::HookList::SetLive(size_t slot, bool on) {
    // Slot 70, for example, is bit 6 of word 1.
    const uint64_t bit = uint64_t{1} << (slot & 63);
    live[slot >> 6] = on ? live[slot >> 6] | bit : live[slot >> 6] & ~bit;
}

void World::LiveChanged(Component& c) {
    for (int k = 0; k < kHookLists; ++k)
        if (c.hookSlot_[k] != Component::kNoSlot) hooks_[k].SetLive(c.hookSlot_[k], c.live_);
    // May be set for a component that has started already; RunStarts then merely looks and finds
    // nothing to do.
    if (c.live_) startsDue_ = true;
}

template <class Drop> void World::CloseUp(int k, Drop&& drop) {
    HookList& list = hooks_[k];
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        if (!c || drop(list, i)) continue;
        const bool on = list.Live(i);
        list.items[kept] = c;
        // The component must learn its new place, or LiveChanged would switch the bit of another
        // one.
        if (kept != i) c->hookSlot_[k] = static_cast<uint32_t>(kept);
        // Bits are written in order, so the bit at `kept` is never one still to be read.
        list.SetLive(kept, on);
        ++kept;
    }
    list.items.resize(kept);
    list.live.resize((kept + 63) / 64);
    // Clears the bits past the end: with 130 entries kept there are three words, and the mask 3
    // leaves bits 0 and 1 of the last.
    if (kept % 64) list.live.back() &= (uint64_t{1} << (kept % 64)) - 1;
    list.holes = 0;
}

template <class Fn> void World::ForEachLive(int k, uint8_t idleBit, Fn&& fn) {
    // Components added during the loop wait for their OnStart next frame. A component's live bit
    // is read at its turn (the word is read again after every call), so one switched on or off by
    // an earlier hook of the loop counts as it stands then.
    HookList& list = hooks_[k];
    // Fixed at the start, while the list may grow during the loop.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n;) {
        const uint64_t ahead = list.live[i >> 6] >> (i & 63);
        if (!ahead) {
            // Jumps to the next word: from slot 70, 70 \| 63 is 127, so the loop goes on at 128.
            i = (i | 63) + 1;
            continue;
        }
        i += static_cast<size_t>(std::countr_zero(ahead));
        // A component added during the loop can share the last word, so a live bit may lie at or
        // past n.
        if (i >= n) break;
        Component* c = list.items[i];
        if (c->started_) fn(*c);
        // Only a call finds a hook idle; the component leaves the list.
        if (c->idleHooks_ & idleBit) {
            // Without a slot, LiveChanged leaves this list alone for the component, whose old
            // place may pass to another when the list is closed up.
            c->hookSlot_[k] = Component::kNoSlot;
            list.items[i] = nullptr;
            list.SetLive(i, false);
            ++list.holes;
        }
        ++i;
    }
    // Closed up only after the loop, because moving entries would upset the index. With 100
    // entries, 50 holes stay and 51 are removed.
    if (list.holes * 2 > list.items.size()) CloseUp(k, [](const HookList&, size_t) { return false; });
}

void World::RunStarts() {
    // Those left waiting at the last look were not live, and none has become live since.
    if (!startsDue_) return;
    // Cleared before the hooks run, so a component added or made live by an OnStart sets it again
    // and is not missed.
    startsDue_ = false;
    std::vector<Component*> waiting;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->live_) {
            // If a later OnStart of this pass makes it live, it starts at the next frame's look.
            waiting.push_back(c);
            continue;
        }
        // Set before the call, so the component counts as started while its own OnStart runs.
        c->started_ = true;
        c->OnStart();
    }
    pendingStart_ = std::move(waiting);
}

void World::Frame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    ++time_.frameCount;
    time_.unscaledDelta = static_cast<float>(realSeconds);
    // The cap applies to scaled time only, before the time scale; the unscaled clock takes the
    // full real time. A long stall therefore cannot demand a flood of physics steps.
    double capped = std::min(realSeconds, static_cast<double>(Time::kMaxFrame));
    double scaled = capped * time_.timeScale;
    time_.frameDelta = static_cast<float>(scaled);
    time_.unscaledTime += realSeconds;
    time_.time += scaled;

    if (pendingScene_ >= 0) ChangeScene(); // 1
    RunStarts();                           // 2
    for (auto& s : systems_)
        s->Input(*this); // 3

    accumulator_ += scaled; // 4
    constexpr double kStep = Time::kStep;
    // The tolerance lets a sum that rounding left just short of a step still count. Time below one
    // step stays in the accumulator for later frames.
    while (accumulator_ + 1e-9 >= kStep) {
        accumulator_ -= kStep;
        ++time_.stepCount;
        time_.inPhysicsStep = true;
        ForEachLive(1, Component::kIdleStep, [](Component& c) { c.OnPhysicsStep(); });
        for (auto& s : systems_)
            s->PhysicsStep(*this, Time::kStep);
        time_.inPhysicsStep = false;
    }
    // A step taken within the tolerance can leave a tiny negative rest, about -5e-10 when the sum
    // was that much short.
    if (accumulator_ < 0) accumulator_ = 0;

    ForEachLive(0, Component::kIdleUpdate, [](Component& c) { c.OnUpdate(); }); // 5
    RunDelayedCalls();                                                          // 6
    RunSequences();
    for (auto& s : systems_)
        s->Animate(*this, time_.frameDelta); // 7
    for (auto& s : systems_)
        s->Constrain(*this);                                                            // 8
    ForEachLive(2, Component::kIdleLateUpdate, [](Component& c) { c.OnLateUpdate(); }); // 9
    for (auto& s : systems_)
        s->Render(*this); // 10
    RunDestroys(false);   // 11
    input_.EndFrame();
}

} // namespace sr
