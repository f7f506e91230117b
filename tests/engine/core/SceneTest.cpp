/*
 * Checks how scenes replace one another and how templates are placed. A scene is a builder
 * function registered under a number; LoadScene only records the request, and the next frame
 * removes the old objects and runs the builder. A template's builder fills in a root object, and
 * the three Instantiate forms differ in parent and in whose position counts.
 */
#include "CoreTestWorld.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::test;

namespace {

struct Counter : Component {
    int value = 0;
};

TEST(Scenes, LoadSceneReplacesAtStartOfNextFrameAndKeepsMarkedObjects) {
    CoreTestWorld t;
    int builtOne = 0;
    t.world.RegisterScene(0, [](World& w) { w.CreateObject("menu-thing"); });
    t.world.RegisterScene(1, [&](World& w) {
        ++builtOne;
        w.CreateObject("level-thing");
    });
    t.world.LoadScene(0);
    t.Frames(1);
    // Made after the frame that built scene 0, so it belongs to the running scene and would go
    // with it if it were not marked. The child below is not marked itself and survives through its
    // parent.
    Object& keeper = t.world.CreateObject("keeper");
    keeper.KeepAcrossScenes();
    keeper.AddComponent<Counter>().value = 42;
    Object& keptChild = t.world.CreateObject("kept-child", &keeper);
    Ref<Object> menuThing;
    // The builder hands nothing back, so the object is searched by name and held by a Ref, which
    // can be asked after the scene is gone.
    for (auto& o : t.world.Objects())
        if (o->Name() == "menu-thing") menuThing = o.get();
    ASSERT_TRUE(menuThing);

    t.world.LoadScene(1);
    EXPECT_TRUE(menuThing) << "nothing changes before the next frame";
    EXPECT_EQ(t.world.SceneNumber(), 0);
    t.Frames(1);
    EXPECT_EQ(t.world.SceneNumber(), 1);
    EXPECT_EQ(builtOne, 1);
    EXPECT_FALSE(menuThing);
    ASSERT_NE(t.world.FindFirst<Counter>(), nullptr);
    EXPECT_EQ(t.world.FindFirst<Counter>()->value, 42);
    EXPECT_EQ(keeper.GetTransform().Find("kept-child"), &keptChild.GetTransform());
    // The three are keeper, kept-child and level-thing.
    EXPECT_EQ(t.world.ObjectCount(), 3u);
}

TEST(Scenes, TimeScaleCarriesAcrossAndUnknownSceneIsLogged) {
    CoreTestWorld t;
    t.world.RegisterScene(0, [](World&) {});
    t.world.SetTimeScale(0.0f);
    t.world.LoadScene(0);
    // Scene 7 was never registered. The request must be logged and must not displace the pending
    // load of scene 0.
    t.world.LoadScene(7);
    t.Frames(1);
    EXPECT_EQ(t.world.SceneNumber(), 0);
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    EXPECT_TRUE(Log::Contains("LoadScene: no scene 7"));
}

TEST(Templates, ThreePlacementsAndCreationBeforeReturn) {
    CoreTestWorld t;
    struct Probe : Component {
        bool childSeen = false;
        Vec3 createdAt;
        void OnCreate() override {
            childSeen = GetTransform().Find("Top") != nullptr;
            createdAt = GetTransform().Position();
        }
    };
    const ObjectTemplate building{"Building", [](Object& root) {
                                      // The probe is added before Top exists, so childSeen can be
                                      // true only if OnCreate waits until the builder has
                                      // finished.
                                      root.AddComponent<Probe>();
                                      Object& top = root.GetWorld().CreateObject("Top", &root);
                                      top.GetTransform().SetLocalPosition({0, 10, 0});
                                      root.GetTransform().SetLocalPosition({1, 2, 3});
                                      root.GetTransform().SetLocalEulerAngles({0, 90, 0});
                                  }};
    Object& parent = t.world.CreateObject("parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});

    // The position passed in replaces the {1, 2, 3} that the builder set on the root.
    Object& free = t.world.Instantiate(building, {5, 0, 0}, Quat::Identity());
    EXPECT_EQ(free.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(free.GetComponent<Probe>()->childSeen) << "hooks run after the whole tree is built";
    EXPECT_NEAR(free.GetComponent<Probe>()->createdAt.x, 5, 1e-5) << "and after placement";

    // Position and rotation are in world space here. The world scale stays 1 under a parent scaled
    // by 2, so the local scale has to become 0.5.
    Object& world = t.world.Instantiate(building, {5, 0, 0}, Quat::Identity(), parent);
    EXPECT_EQ(world.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_NEAR(world.GetTransform().Position().x, 5, 1e-4);
    EXPECT_NEAR(world.GetTransform().LossyScale().x, 1, 1e-5);

    // Without a position the builder's own values count as local to the parent: x is 100 + 2 * 1 =
    // 102, and Top's y is 2 * (2 + 10) = 24.
    Object& local = t.world.Instantiate(building, parent);
    EXPECT_NEAR(local.GetTransform().LocalPosition().z, 3, 1e-5);
    EXPECT_NEAR(local.GetTransform().Position().x, 102, 1e-4);
    EXPECT_NEAR(local.GetTransform().LocalEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(local.GetTransform().Find("Top")->Position().y, 24, 1e-4) << "scaled by the parent";
}

} // namespace
