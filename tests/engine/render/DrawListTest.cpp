/*
 * Checks how BuildBatches turns the MeshRenderers of a headless world into instanced batches, and
 * how SortForDrawing then orders what is in them. A test fills its own world through Add, collects
 * the renderers with FindAll and reads the resulting batches as plain data. Sorting works in place
 * on a vector that BuildBatches has already filled, so it has to come second. Batches are told
 * apart by mesh pointer, shading and the transparent flag.
 */
#include "engine/render/DrawList.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/engine/render/RenderTestWorld.hpp"

#include <gtest/gtest.h>

using namespace sr;

namespace {

// Not a gtest fixture: tests create it as a local, so one test can hold two separate worlds, as
// the last one does.
struct DrawListTest : test::RenderTestWorld {
    MeshPtr box = std::make_shared<const Mesh>(meshes::Box());
    MeshPtr ball = std::make_shared<const Mesh>(meshes::Sphere());

    // The position is local to the parent. The reference returned lets a test change the renderer
    // after it has been placed.
    MeshRenderer& Add(Vec3 p, MeshPtr mesh, Color c, Shading s = Shading::Lit, Object* parent = nullptr) {
        return At("r", p, parent).AddComponent<MeshRenderer>(std::move(mesh), Material(c, s));
    }
};

TEST(DrawList, AlikeRenderersShareOneInstancedBatch) {
    DrawListTest t;
    // Only place and colour differ between the renderers, and alpha stays 1, so nothing calls for
    // a second batch. Renderer 1234 gets red 2/7, since 1234 % 7 is 2.
    for (int i = 0; i < 2000; ++i)
        t.Add({float(i), 0, 0}, t.box, {float(i % 7) / 7, 0.5f, 1, 1});
    auto batches = BuildBatches(t.world.FindAll<MeshRenderer>());
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].instances.size(), 2000u);
    EXPECT_EQ(batches[0].instances[1234].baseColor, (Color{float(1234 % 7) / 7, 0.5f, 1, 1}));
    EXPECT_FLOAT_EQ(batches[0].instances[1234].model.At(0, 3), 1234);
}

TEST(DrawList, FarShapesFromTheirDistanceOn) {
    DrawListTest t;
    // Renderers of the box with the ball as their far shape from 10 units, at 5, 10 and 15 units
    // from an eye at the origin, and one that has no far shape at 15.
    for (float z : {5.0f, 10.0f, 15.0f}) {
        MeshRenderer& r = t.Add({0, 0, z}, t.box, Color::White());
        r.far = t.ball;
        // The distance is inclusive: of 5, 10 and 15, the last two take the ball.
        r.farFrom = 10;
    }
    t.Add({0, 0, 15}, t.box, Color::White());
    // Adds up instances over all batches, so the result doesn't depend on how they are split.
    auto count = [](const std::vector<DrawBatch>& batches, const MeshPtr& mesh) {
        size_t n = 0;
        for (const DrawBatch& b : batches)
            if (b.mesh == mesh) n += b.instances.size();
        return n;
    };
    auto seen = BuildBatches(t.world.FindAll<MeshRenderer>(), Vec3{0, 0, 0});
    EXPECT_EQ(count(seen, t.ball), 2u) << "at and beyond the distance";
    EXPECT_EQ(count(seen, t.box), 2u) << "nearer, and the renderer without a far shape";
    auto unseen = BuildBatches(t.world.FindAll<MeshRenderer>());
    EXPECT_EQ(count(unseen, t.box), 4u) << "without an eye every renderer keeps its own mesh";
}

TEST(DrawList, SplitsByMeshShadingAndOpacityAndSkipsHidden) {
    DrawListTest t;
    t.Add({0, 0, 0}, t.box, Color::White());
    t.Add({0, 0, 1}, t.ball, Color::White());
    t.Add({0, 0, 2}, t.box, {1, 0, 0, 0.5f});                // see-through
    t.Add({0, 0, 3}, t.box, Color::White(), Shading::Unlit); // unlit
    // Three separate switches are tried here and below: the renderer's own flag, the component and
    // the whole object.
    t.Add({0, 0, 4}, t.box, Color::White()).shown = false;
    t.Add({0, 0, 5}, t.box, Color::White()).SetEnabled(false);
    t.Add({0, 0, 6}, t.box, Color::White()).GetObject().SetActive(false);
    t.Add({0, 0, 7}, nullptr, Color::White());
    auto batches = BuildBatches(t.world.FindAll<MeshRenderer>());
    // Lit box, lit ball, unlit box and see-through box. The see-through one was added third but
    // has to come last.
    ASSERT_EQ(batches.size(), 4u);
    size_t total = 0;
    for (const auto& b : batches)
        total += b.instances.size();
    EXPECT_EQ(total, 4u) << "hidden, disabled, inactive and mesh-less renderers draw nothing";
    EXPECT_EQ(batches[0].mesh, t.box);
    EXPECT_EQ(batches[1].mesh, t.ball);
    EXPECT_EQ(batches[2].shading, Shading::Unlit);
    EXPECT_TRUE(batches[3].transparent) << "see-through batches come last";
}

TEST(DrawList, InstancesTakeWorldPlacementAndSortForDrawing) {
    DrawListTest t;
    Object& parent = t.At("parent", {10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    MeshRenderer& child = t.Add({0, 0, 1}, t.box, Color::White(), Shading::Lit, &parent);
    child.material.SetColor(Material::kEmissionColor, {0, 0.2f, 0, 1});
    auto batches = BuildBatches(t.world.FindAll<MeshRenderer>());
    const InstanceData& d = batches.at(0).instances.at(0);
    // The child's local +z under a parent turned 90 degrees about y points along world +x.
    Vec3 corner = d.model.MultiplyPoint({0.5f, 0.5f, 0.5f});
    Vec3 expected = child.GetTransform().TransformPoint({0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x, expected.x, 1e-4f);
    EXPECT_NEAR(corner.y, expected.y, 1e-4f);
    EXPECT_NEAR(corner.z, expected.z, 1e-4f);
    // The parent's scale doubles the child's offset of 1, so its world x is 10 + 2 = 12.
    EXPECT_NEAR(d.model.At(0, 3), 12, 1e-4f);
    EXPECT_EQ(d.emissionColor, (Color{0, 0.2f, 0, 1}));

    // Opaque near to far, see-through far to near.
    DrawListTest row;
    // Neither this order nor its reverse is sorted, so leaving the instances as they were added
    // would fail.
    for (float z : {5.0f, 20.0f, 10.0f}) {
        row.Add({0, 0, z}, row.box, {1, 1, 1, 0.5f});
        row.Add({0, 0, z}, row.box, Color::White());
    }
    auto sorted = BuildBatches(row.world.FindAll<MeshRenderer>());
    SortForDrawing(sorted, {0, 0, 0});
    ASSERT_EQ(sorted.size(), 2u);
    const float nearToFar[] = {5, 10, 20}, farToNear[] = {20, 10, 5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(sorted[0].instances.at(i).model.At(2, 3), nearToFar[i]);
        EXPECT_FLOAT_EQ(sorted[1].instances.at(i).model.At(2, 3), farToNear[i]);
    }
    EXPECT_TRUE(sorted[1].transparent);
}

} // namespace
