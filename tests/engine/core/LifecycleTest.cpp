/*
 * Checks when components receive their hooks, when destroyed objects go, and what handles,
 * transforms and lookups answer around those moments. Most tests build a small world, change it,
 * run some frames and then compare what a recorder wrote to a shared journal, or counts kept by
 * components declared inside the test. Creation and switching on or off act at once, while a start
 * waits for a frame and a destroy for the end of one. Many tests therefore look both before and
 * after the frame that matters.
 */
#include "CoreTestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sr;
using namespace sr::test;

namespace {

// Keeps the journal's order. Searching backwards from position 0 can match only at the very start,
// so this is a test for a prefix.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& j : journal)
        if (j.rfind(prefix, 0) == 0) out.push_back(j);
    return out;
}

TEST(Lifecycle, FirstFrameStartsBeforeStepAndUpdateInFrameOrder) {
    CoreTestWorld t;
    auto& journal = t.journal;
    Object& o = t.world.CreateObject("o");
    o.AddComponent<Recorder>(journal, "a");
    // On an active object both hooks run inside AddComponent, before any frame; the start waits
    // for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    journal.clear();
    t.world.Frame(0.02); // exactly one physics step
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:step", "a:update", "a:late"}));
}

TEST(Lifecycle, InactiveObjectCreatesAtFirstActivation) {
    CoreTestWorld t;
    auto& journal = t.journal;
    Object& parent = t.world.CreateObject("parent");
    // Switched off before the child exists, so the child is never active in the hierarchy, though
    // nobody switched the child itself off.
    parent.SetActive(false);
    Object& child = t.world.CreateObject("child", &parent);
    auto& rec = child.AddComponent<Recorder>(journal, "c");
    t.Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // Both hooks run inside SetActive, with no frame in between. Until then even the create hook
    // was held back.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable"}));
    t.Frames(1);
    // Entries 0 and 1 are the create and enable from the activation above, so the start must come
    // next.
    EXPECT_EQ(journal[2], "c:start");
    EXPECT_EQ(rec.updates, 1);

    journal.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:enable"}))
        << "created and started only once";
}

TEST(Lifecycle, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
    CoreTestWorld t;
    auto& journal = t.journal;
    Object& o = t.world.CreateObject("o");
    auto& rec = o.AddComponent<Recorder>(journal, "a");
    // The create and enable hooks have already run by now; the start has not, and it must wait for
    // as long as the component is off.
    rec.SetEnabled(false);
    t.Frames(2);
    EXPECT_EQ(rec.updates, 0);
    EXPECT_EQ(Only(journal, "a:start").size(), 0u);
    rec.SetEnabled(true);
    t.Frames(1);
    EXPECT_EQ(rec.updates, 1);
    EXPECT_EQ(Only(journal, "a:start").size(), 1u);
}

TEST(Lifecycle, ComponentAddedDuringUpdateWaitsForItsStart) {
    CoreTestWorld t;
    auto& journal = t.journal;
    struct Spawner : Component {
        std::vector<std::string>* journal;
        Recorder* spawned = nullptr;
        void OnUpdate() override {
            // Spawns once only. The new recorder appears in the middle of the update pass and must
            // not be updated in that pass, because it has not started.
            if (!spawned) spawned = &GetWorld().CreateObject("late").AddComponent<Recorder>(*journal, "late");
        }
    };
    auto& s = t.world.CreateObject("spawner").AddComponent<Spawner>();
    s.journal = &journal;
    t.Frames(1);
    ASSERT_NE(s.spawned, nullptr);
    EXPECT_EQ(s.spawned->updates, 0);
    t.Frames(1);
    auto late = Only(journal, "late:");
    ASSERT_GE(late.size(), 3u);
    // The create and enable hooks ran in the frame that spawned it, so the start is the third
    // entry and belongs to the second frame.
    EXPECT_EQ(late[2], "late:start");
    EXPECT_EQ(s.spawned->updates, 1);
}

TEST(Lifecycle, UpdatesFollowCreationOrderWhileHooksSwitchOthersAndHooklessOnesLeave) {
    // Hundreds of components (the lists' live bits span several words), three in four without an
    // update of their own (they leave the list, which then closes up), and one that switches an
    // earlier and a later one on and off each frame: each frame's calls must be the live ones with
    // the hook, in creation order, as they stand at their turn.
    CoreTestWorld t;
    struct Counted : Component {
        std::vector<int>* calls = nullptr;
        int id = 0;
        void OnUpdate() override { calls->push_back(id); }
    };
    struct Hookless : Component {};
    struct Switcher : Counted {
        Component* earlier = nullptr;
        Component* later = nullptr;
        // It records its own call first and then flips both. The earlier one has had its turn, so
        // its change shows in the next frame; the later one has not, so its change counts in this
        // frame.
        void OnUpdate() override {
            Counted::OnUpdate();
            earlier->SetEnabled(!earlier->Enabled());
            later->SetEnabled(!later->Enabled());
        }
    };
    std::vector<int> calls;
    std::vector<Counted*> counted;
    for (int i = 0; i < 300; ++i) {
        Object& o = t.world.CreateObject("o" + std::to_string(i));
        if (i % 4 != 0) {
            o.AddComponent<Hookless>();
            continue;
        }
        // Both arms must yield the same type, so the new Switcher is seen through its base,
        // Counted.
        Counted& c = i == 152 ? o.AddComponent<Switcher>() : o.AddComponent<Counted>();
        c.calls = &calls;
        c.id = i;
        counted.push_back(&c);
        // Among the counted ids these are the multiples of 28, such as 0, 28 and 56. The switcher
        // (152) and its two targets (20 and 180) are not among them and start enabled.
        if (i % 7 == 0) c.SetEnabled(false);
    }
    // The cast back is valid because id 152 is the one made as a Switcher. The iterator is
    // followed twice: to the stored pointer, then to the component.
    auto& switcher = static_cast<Switcher&>(
        **std::find_if(counted.begin(), counted.end(), [](Counted* c) { return c->id == 152; }));
    // One object in four is counted, so the element at index k has id 4 * k.
    switcher.earlier = counted[5]; // id 20, before the switcher
    switcher.later = counted[45];  // id 180, after it
    for (int frame = 0; frame < 4; ++frame) {
        // Before the frame: the later one's state at its turn is what the switcher leaves it.
        std::vector<int> expected;
        // The switcher runs first and flips it, so its state at its turn is the opposite of what
        // it is now. Over the four frames id 20 is called in frames 0 and 2, and id 180 in frames
        // 1 and 3.
        const bool laterAtItsTurn = !switcher.later->Enabled();
        for (Counted* c : counted) {
            const bool on = c == switcher.later ? laterAtItsTurn : c->Enabled();
            if (on) expected.push_back(c->id);
        }
        calls.clear();
        t.Frames(1);
        EXPECT_EQ(calls, expected) << "frame " << frame;
    }
}

TEST(Systems, EachWorldFindsItsOwnSystemsAsTheyAreAdded) {
    // Lookups keep their answer per type: it must follow the world asked and the systems it has now.
    struct Physicsish : System {};
    struct Soundish : System {};
    // Held by pointer so that it can be destroyed and made again while the other world lives on.
    auto one = std::make_unique<World>();
    World two;
    Physicsish& first = one->AddSystem(std::make_unique<Physicsish>());
    EXPECT_EQ(one->GetSystem<Physicsish>(), &first);
    // World one has just answered for this type. An answer remembered by type alone would come
    // back here and be wrong.
    EXPECT_EQ(two.GetSystem<Physicsish>(), nullptr);
    // Asked before the system exists, so that a remembered "none" would show up once it is added.
    EXPECT_EQ(one->GetSystem<Soundish>(), nullptr);
    Soundish& sound = one->AddSystem(std::make_unique<Soundish>());
    EXPECT_EQ(one->GetSystem<Soundish>(), &sound);
    Physicsish& second = two.AddSystem(std::make_unique<Physicsish>());
    EXPECT_EQ(two.GetSystem<Physicsish>(), &second);
    EXPECT_EQ(one->GetSystem<Physicsish>(), &first);
    // A world made where another was finds only what it has.
    one.reset();
    // The new world may get the old one's address, so an answer remembered by address alone would
    // point to a system already freed.
    one = std::make_unique<World>();
    EXPECT_EQ(one->GetSystem<Physicsish>(), nullptr);
    EXPECT_EQ(one->GetSystem<Soundish>(), nullptr);
}

TEST(Destroy, TakesEffectAtEndOfFrameAndTakesChildren) {
    CoreTestWorld t;
    auto& journal = t.journal;
    Object& parent = t.world.CreateObject("parent");
    Object& child = t.world.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    Ref<Object> parentRef(&parent), childRef(&child);

    // A component that destroys the parent during update and later in the same frame checks it.
    struct Destroyer : Component {
        Ref<Object> target;
        bool reachableAfter = false;
        void OnUpdate() override {
            // The handle is empty in any frame after the object has gone, so it is tested before
            // it is followed.
            if (target) GetWorld().Destroy(*target);
        }
        // Runs after the update in the same frame: the handle must still lead to the object, which
        // is by then marked for destruction.
        void OnLateUpdate() override { reachableAfter = target && target->DestroyRequested(); }
    };
    auto& d = t.world.CreateObject("destroyer").AddComponent<Destroyer>();
    d.target = parentRef;
    // Counted after the destroyer was made, so the difference below is just the parent and its
    // child.
    size_t before = t.world.ObjectCount();
    t.Frames(1);
    EXPECT_TRUE(d.reachableAfter) << "the object is still there later in the same frame";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "a destroyed parent takes its children";
    EXPECT_EQ(t.world.ObjectCount(), before - 2);
    auto hooks = Only(journal, "child:");
    EXPECT_EQ(hooks.back(), "child:destroy");
    // A component that is still on is switched off before it is destroyed.
    EXPECT_EQ(hooks[hooks.size() - 2], "child:disable");
}

TEST(Destroy, AfterDelayInScaledTime) {
    CoreTestWorld t;
    Object& o = t.world.CreateObject("o");
    Ref<Object> ref(&o);
    t.world.Destroy(o, 0.5f);
    t.Frames(20); // 0.33 s
    EXPECT_TRUE(ref);
    t.world.SetTimeScale(0);
    t.Frames(100);
    EXPECT_TRUE(ref) << "a delay counts scaled time";
    t.world.SetTimeScale(1);
    // The frames at time scale 0 added nothing, so 20 + 11 = 31 frames have counted, about 0.517
    // s. That is one frame past the delay of 0.5 s.
    t.Frames(11);
    EXPECT_FALSE(ref);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    CoreTestWorld t;
    auto& journal = t.journal;
    Object& o = t.world.CreateObject("o");
    auto& rec = o.AddComponent<Recorder>(journal, "a");
    Ref<Recorder> ref(&rec);
    // Only the component is asked for. It goes at the end of the next frame, while its object and
    // the handles to that object stay.
    t.world.Destroy(rec);
    t.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "a:destroy");
}

TEST(Destroy, DuringADestroyEachHookRunsOnceAndWhatTheHooksDestroyGoesInTheSameFrame) {
    CoreTestWorld t;
    // Static because a type declared inside a function cannot use that function's ordinary local
    // variables. It is set to 0 again in case the test is repeated in one process.
    static int destroys = 0;
    destroys = 0;
    // Its OnDestroy destroys its own object again, and another object.
    struct Chain : Component {
        Ref<Object> next;
        void OnDestroy() override {
            ++destroys;
            // The object is already being destroyed, so this second request must not bring a
            // second hook.
            GetWorld().Destroy(GetObject());
            // This request comes while the world is already clearing up. It must be carried out in
            // the same frame and not left for the next.
            if (next) GetWorld().Destroy(*next);
        }
    };
    Object& a = t.world.CreateObject("a");
    Object& b = t.world.CreateObject("b");
    auto& first = a.AddComponent<Chain>();
    first.next = &b;
    b.AddComponent<Chain>();
    // The object and its component asked for in one frame, in both orders.
    Object& c = t.world.CreateObject("c");
    auto& onC = c.AddComponent<Chain>();
    Object& d = t.world.CreateObject("d");
    auto& onD = d.AddComponent<Chain>();
    const Ref<Object> refs[] = {&a, &b, &c, &d};
    t.Frames(1);
    t.world.Destroy(a);
    // For c the object is asked for before its component, for d the component before its object.
    // Either way the component's hook must run once.
    t.world.Destroy(c);
    t.world.Destroy(onC);
    t.world.Destroy(onD);
    t.world.Destroy(d);
    t.Frames(1);
    EXPECT_EQ(destroys, 4) << "one OnDestroy for each of the four components";
    for (const Ref<Object>& r : refs)
        EXPECT_FALSE(r) << "gone at the end of the frame";
    // A further frame would show a request left over from the one before.
    t.Frames(1);
    EXPECT_EQ(destroys, 4);
}

TEST(Transforms, AParentThatWouldMakeACycleIsRefused) {
    CoreTestWorld t;
    Object& root = t.world.CreateObject("root");
    Object& mid = t.world.CreateObject("mid", &root);
    Object& leaf = t.world.CreateObject("leaf", &mid);
    root.GetTransform().SetPosition({1, 0, 0});
    // Three kinds of cycle: under a grandchild, under a direct child and under itself. Both values
    // of the second argument are tried, and each call must leave the tree unchanged.
    root.GetTransform().SetParent(&leaf.GetTransform(), true);
    root.GetTransform().SetParent(&mid.GetTransform(), false);
    mid.GetTransform().SetParent(&mid.GetTransform(), true);
    EXPECT_EQ(root.GetTransform().Parent(), nullptr);
    EXPECT_EQ(mid.GetTransform().Parent(), &root.GetTransform());
    EXPECT_EQ(mid.GetTransform().ChildCount(), 1u);
    EXPECT_TRUE(leaf.GetTransform().IsChildOf(root.GetTransform()));
    // The leaf has no offset of its own, so the 1 comes down from the root through mid.
    EXPECT_FLOAT_EQ(leaf.GetTransform().Position().x, 1) << "the hierarchy stands as it was";
    // A move within the tree is no cycle.
    leaf.GetTransform().SetParent(&root.GetTransform(), true);
    EXPECT_EQ(leaf.GetTransform().Parent(), &root.GetTransform());
    // The leaf is now a direct child beside mid.
    EXPECT_EQ(root.GetTransform().ChildCount(), 2u);
}

TEST(Handles, StaleHandleStaysEmptyWhenTheSlotIsReused) {
    CoreTestWorld t;
    Ref<Object> old(&t.world.CreateObject("first"));
    t.world.Destroy(*old);
    t.Frames(1);
    // Made right after the slot was freed, so it may take the same place. The old handle must not
    // lead to the new object.
    Object& reused = t.world.CreateObject("second");
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(Ref<Object>(&reused));
}

TEST(HandlesDeathTest, FollowingAnEmptyHandleEndsTheProgramNamingTheHandle) {
    // In this style the child process runs the test binary again up to the fatal statement instead
    // of going on from a plain fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CoreTestWorld t;
    // One handle was never set and the other outlived its object; both must end the program in the
    // same way when followed. Each pattern is matched against what the dying process writes to
    // standard error.
    Ref<Object> never;
    Ref<Object> destroyed(&t.world.CreateObject("gone"));
    t.world.Destroy(*destroyed);
    t.Frames(1);
    EXPECT_DEATH((void)never->Name(), "fatal: an empty handle .* followed in .*T = sr::Object");
    EXPECT_DEATH((void)*destroyed, "fatal: an empty handle .* followed in .*T = sr::Object");
}

TEST(Lookups, ChildrenParentsSubtreeAndScene) {
    CoreTestWorld t;
    struct A : Component {};
    // Derived from A, so a lookup for A must find a B as well.
    struct B : A {};
    Object& root = t.world.CreateObject("root");
    Object& mid = t.world.CreateObject("mid", &root);
    Object& off = t.world.CreateObject("off", &root);
    Object& leaf = t.world.CreateObject("leaf", &mid);
    auto& onOff = off.AddComponent<A>();
    auto& onLeaf = leaf.AddComponent<B>();
    off.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<A>(), &onLeaf) << "inactive subtree is skipped";
    EXPECT_EQ(leaf.GetComponentInParent<B>(), &onLeaf) << "the object itself comes first";
    EXPECT_EQ(root.GetComponentsInChildren<A>().size(), 1u);
    // The argument true includes inactive objects, which adds the one on off.
    EXPECT_EQ(root.GetComponentsInChildren<A>(true).size(), 2u);
    EXPECT_EQ(t.world.FindFirst<A>(), &onLeaf);
    off.SetActive(true);
    EXPECT_EQ(t.world.FindFirst<A>(), &onOff) << "creation order once active";
    EXPECT_EQ(root.GetTransform().Find("mid"), &mid.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("leaf"), nullptr) << "direct children only";
    // Children keep the order in which they were added: mid is 0 and off is 1.
    EXPECT_EQ(root.GetTransform().GetChild(1), &off.GetTransform());
}

} // namespace
