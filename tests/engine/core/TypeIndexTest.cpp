// The world's lookups by type against the scan of every component they replaced: the same
// components in the same order after every step of each case, whether the lookups were first made
// before the steps (kept up to date) or only after them (made by one pass). An interface that
// components of unrelated classes implement is found as a component type is.
#include "CoreTestWorld.hpp"
#include "engine/core/Object.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

using namespace sr;
using namespace sr::test;

namespace {

// Not a Component, so a lookup by it has to cast across from the component to another base and
// return the converted pointer, which need not equal the component's address.
struct Listener {
    virtual ~Listener() = default;
};
struct Base : Component {};
// Found as Base, Derived, Listener and Component, so one add or removal has to show in several
// lookups; Other shares only the last two.
struct Derived : Base, Listener {};
struct Other : Component, Listener {};

/// The lookup as it was: every component in creation order, on an active object, not destroyed.
template <class T> std::vector<T*> Scan(const World& world) {
    std::vector<T*> out;
    // The null and destroyed checks come before the object is asked for. The enabled flag is not
    // consulted, so a disabled component on an active object counts.
    for (Component* c : world.Components())
        if (c && !c->Destroyed() && c->GetObject().ActiveInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// Compares pointers in order, so a right set in the wrong order fails too. FindFirst is checked
// only for component types and must give null when the scan is empty.
template <class T> void ExpectSame(const World& world, const std::string& where) {
    const std::vector<T*> scan = Scan<T>(world);
    EXPECT_EQ(world.FindAll<T>(), scan) << where;
    if constexpr (std::is_base_of_v<Component, T>) {
        EXPECT_EQ(world.FindFirst<T>(), scan.empty() ? nullptr : scan.front()) << where;
    }
}

void ExpectAllSame(const World& world, const std::string& where) {
    ExpectSame<Base>(world, where);
    ExpectSame<Derived>(world, where);
    ExpectSame<Other>(world, where);
    ExpectSame<Listener>(world, where);
    ExpectSame<Component>(world, where);
}

/// Compares inside its own hooks too, where the scene is half-way through a change.
struct Watcher : Base {
    // Run after the comparison in the hook, so the lookups are first checked as the world left
    // them and then face the change the case makes. Empty ones are skipped.
    std::function<void(Watcher&)> onEnable, onDisable;

protected:
    void OnEnable() override {
        ExpectAllSame(GetWorld(), GetObject().Name() + " OnEnable");
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        ExpectAllSame(GetWorld(), GetObject().Name() + " OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { ExpectAllSame(GetWorld(), GetObject().Name() + " OnDestroy"); }
};

struct Steps {
    CoreTestWorld t;
    bool early = false;
    int step = 0;
    World& W() { return t.world; }
    Object& Make(const char* name, Object* parent = nullptr) { return W().CreateObject(name, parent); }
    /// After each step of a case; with early lookups the lists are kept from the first step on.
    void Then() {
        ++step;
        // Comparing makes the lookups itself, so with early unset it is left to the end of the
        // case. The step number in the message leads back to the matching Then call.
        if (early) ExpectAllSame(W(), "after step " + std::to_string(step));
    }
};

// run is called once for each lookup mode, each time with a new Steps, so it must build all it
// needs and keep nothing between calls.
struct Case {
    const char* name;
    std::function<void(Steps&)> run;
};

const Case kCases[] = {
    {"adds across objects keep creation order",
     [](Steps& s) {
         Object& a = s.Make("a");
         Object& b = s.Make("b");
         // b gets its component before a does, though a is the older object: order follows the
         // components' creation. Looked up as Base, the end result is b's Base, a's Derived, b's
         // Derived, a's Base.
         b.AddComponent<Base>();
         s.Then();
         a.AddComponent<Derived>();
         a.AddComponent<Other>();
         s.Then();
         b.AddComponent<Derived>();
         a.AddComponent<Base>();
         s.Then();
     }},
    {"disabled components are still found on active objects",
     [](Steps& s) {
         Object& a = s.Make("a");
         auto& one = a.AddComponent<Derived>();
         a.AddComponent<Base>().SetEnabled(false);
         s.Then();
         one.SetEnabled(false);
         s.Then();
         one.SetEnabled(true);
         s.Then();
     }},
    {"deactivating and reactivating parents and children",
     [](Steps& s) {
         Object& root = s.Make("root");
         Object& mid = s.Make("mid", &root);
         Object& leaf = s.Make("leaf", &mid);
         Object& side = s.Make("side");
         leaf.AddComponent<Derived>();
         side.AddComponent<Base>();
         mid.AddComponent<Watcher>();
         root.AddComponent<Other>();
         s.Then();
         root.SetActive(false);
         s.Then();
         // Switched off while its parent already hides it, so bringing root back returns mid but
         // not leaf.
         leaf.SetActive(false);
         root.SetActive(true);
         s.Then();
         // Made while leaf is hidden. When leaf returns, its older Derived has to go in front of
         // this one, so appending to the list would give the wrong order.
         side.AddComponent<Derived>();
         leaf.SetActive(true);
         s.Then();
         // Off and on again with no step between: the lists must end as they were, with nothing
         // lost or doubled.
         mid.SetActive(false);
         mid.SetActive(true);
         s.Then();
     }},
    {"components added to inactive objects and reparenting",
     [](Steps& s) {
         Object& off = s.Make("off");
         off.SetActive(false);
         Object& on = s.Make("on");
         Object& child = s.Make("child", &off);
         child.AddComponent<Derived>();
         on.AddComponent<Base>();
         off.AddComponent<Watcher>();
         s.Then();
         // The child becomes active through its new parent, with no SetActive call. Its Derived
         // was made before on's Base and so must precede it.
         child.GetTransform().SetParent(&on.GetTransform(), false);
         s.Then();
         // The reverse: an active object and the child under it drop out because the new parent is
         // inactive.
         on.GetTransform().SetParent(&off.GetTransform(), false);
         s.Then();
         off.SetActive(true);
         s.Then();
     }},
    {"destroys of components, subtrees and delayed ones",
     [](Steps& s) {
         Object& root = s.Make("root");
         Object& child = s.Make("child", &root);
         Object& keep = s.Make("keep");
         auto& lone = keep.AddComponent<Base>();
         keep.AddComponent<Derived>();
         child.AddComponent<Watcher>();
         root.AddComponent<Other>();
         Object& later = s.Make("later");
         later.AddComponent<Derived>();
         s.Then();
         s.W().Destroy(lone);
         s.W().Destroy(root);
         // Due after 0.1 s, so it outlasts the single frame below and goes during the ten after it
         // (11/60 s is about 0.183 s).
         s.W().Destroy(later, 0.1f);
         s.Then();
         s.t.Frames(1);
         s.Then();
         s.t.Frames(10);
         s.Then();
     }},
    {"scene loads keep the kept objects",
     [](Steps& s) {
         s.W().RegisterScene(0, [](World& w) {
             Object& o = w.CreateObject("menu");
             o.AddComponent<Derived>();
             w.CreateObject("menu-child", &o).AddComponent<Watcher>();
         });
         s.W().RegisterScene(1, [](World& w) {
             w.CreateObject("level").AddComponent<Base>();
             w.CreateObject("level-off").SetActive(false);
         });
         s.W().LoadScene(0);
         s.t.Frames(1);
         Object& keeper = s.Make("keeper");
         // The keeper's components are older than those the next loads create, so they have to
         // stay in front of them.
         keeper.KeepAcrossScenes();
         keeper.AddComponent<Other>();
         keeper.AddComponent<Derived>();
         s.Then();
         s.W().LoadScene(1);
         s.t.Frames(1);
         s.Then();
         s.W().LoadScene(0);
         s.t.Frames(2);
         s.Then();
     }},
    {"hooks that change the scene while it changes",
     [](Steps& s) {
         Object& a = s.Make("a");
         Object& b = s.Make("b");
         Object& c = s.Make("c", &a);
         auto& w = c.AddComponent<Watcher>();
         b.AddComponent<Derived>();
         // Going inactive it hides another object and adds to its own; coming back it adds more.
         w.onDisable = [&b](Watcher& self) {
             b.SetActive(false);
             self.GetObject().AddComponent<Base>();
         };
         w.onEnable = [](Watcher& self) { self.GetObject().AddComponent<Other>(); };
         s.Then();
         // Only the parent is switched off, yet c's watcher runs its hook, which hides b and adds
         // a component to an object that is itself going inactive.
         a.SetActive(false);
         s.Then();
         b.SetActive(true);
         a.SetActive(true);
         s.Then();
         // The watcher lives on in the world after this function returns, so the hooks are cleared
         // to keep later changes, such as the world's teardown, from running them.
         w.onDisable = w.onEnable = nullptr;
     }},
    {"templates and many that come and go",
     [](Steps& s) {
         ObjectTemplate tpl{"tpl", [](Object& root) {
                                root.AddComponent<Derived>();
                                Object& child = root.GetWorld().CreateObject("tpl-child", &root);
                                child.AddComponent<Watcher>();
                                child.AddComponent<Other>();
                            }};
         std::vector<Object*> made;
         made.reserve(60);
         // 60 copies of three components each. The loops below destroy the 30 even ones and hide
         // 15 of the odd ones (1, 5, ... 57), which leaves 3, 7, ... 59 active.
         for (int i = 0; i < 60; ++i)
             made.push_back(&s.W().Instantiate(tpl));
         s.Then();
         for (size_t i = 0; i < made.size(); i += 2)
             s.W().Destroy(*made[i]);
         for (size_t i = 1; i < made.size(); i += 4)
             made[i]->SetActive(false);
         s.t.Frames(1);
         s.Then();
         // Touches odd entries only: the even pointers belong to destroyed objects and must not be
         // used after the frame. The 15 returning copies have to slot in between those that
         // stayed.
         for (size_t i = 1; i < made.size(); i += 4)
             made[i]->SetActive(true);
         s.W().Instantiate(tpl).SetActive(false);
         s.Then();
     }},
};

TEST(TypeIndex, FindsWhatTheScanOfEveryComponentFound) {
    for (const Case& c : kCases)
        for (bool early : {true, false}) {
            SCOPED_TRACE(std::string(c.name) +
                         (early ? ", lookups kept from the start" : ", lookups made at the end"));
            Steps s;
            s.early = early;
            // Asking while the world is still empty makes every lookup before the first component
            // exists, so all that follows has to reach the lists through updates.
            if (early) ExpectAllSame(s.W(), "empty world");
            c.run(s);
            ExpectAllSame(s.W(), "at the end");
        }
}

} // namespace
