// The procedural sprites: every name the game uses is drawn, into its own part of the atlas, with
// its shape inside and nothing at the cell's border.

#include "engine/render/ui/SpriteAtlas.hpp"
#include "engine/render/ui/BuiltSprites.hpp"
#include "engine/render/ui/UiArt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace sr::uidraw;

namespace {

TEST(SpriteAtlas, EveryNamedSpriteHasItsOwnCellInsideTheAtlas) {
    const SpriteAtlas& atlas = SharedUiArt().sprites;
    ASSERT_EQ(atlas.Texels().size(), size_t(atlas.Width()) * size_t(atlas.Height()) * 4);
    auto alphaAt = [&](float u, float v) {
        int x = std::clamp(int(u * float(atlas.Width())), 0, atlas.Width() - 1);
        int y = std::clamp(int(v * float(atlas.Height())), 0, atlas.Height() - 1);
        return atlas.Texels()[(size_t(y) * size_t(atlas.Width()) + size_t(x)) * 4 + 3];
    };
    std::set<std::pair<float, float>> cells;
    for (const char* name :
         {"star", "star-empty", "coin", "shield", "coil", "button", "button-round", "arrow-up", "arrow-down",
          "arrow-left", "arrow-right", "pause", "check", "circle", "panel"}) {
        SCOPED_TRACE(name);
        const Sprite* s = atlas.Find(name);
        ASSERT_NE(s, nullptr);
        const UvRect& uv = s->uv;
        EXPECT_TRUE(uv.u0 >= 0 && uv.v0 >= 0 && uv.u1 <= 1 && uv.v1 <= 1);
        EXPECT_NEAR((uv.u1 - uv.u0) * float(atlas.Width()), SpriteAtlas::kCell, 0.01f);
        EXPECT_NEAR((uv.v1 - uv.v0) * float(atlas.Height()), SpriteAtlas::kCell, 0.01f);
        EXPECT_TRUE(cells.insert({uv.u0, uv.v0}).second) << "shares a cell";
        // The border lies well outside the shape (the edge is at 128), so neither filtering nor
        // slicing shows a neighbour or a cut.
        float du = 1.0f / float(atlas.Width()), dv = 1.0f / float(atlas.Height());
        for (float t = 0; t <= 1; t += 0.125f) {
            float u = uv.u0 + (uv.u1 - uv.u0) * t, v = uv.v0 + (uv.v1 - uv.v0) * t;
            EXPECT_LT(alphaAt(u, uv.v0 + dv / 2), 32);
            EXPECT_LT(alphaAt(u, uv.v1 - dv / 2), 32);
            EXPECT_LT(alphaAt(uv.u0 + du / 2, v), 32);
            EXPECT_LT(alphaAt(uv.u1 - du / 2, v), 32);
        }
        if (s->Sliced()) {
            const UvRect& in = s->inner;
            EXPECT_TRUE(in.u0 > uv.u0 && in.v0 > uv.v0 && in.u1 < uv.u1 && in.v1 < uv.v1);
            EXPECT_GT(s->cornerUnits, 0);
        }
    }
    // Shapes that cover their middle.
    for (const char* name : {"star", "coin", "shield", "circle", "panel", "button", "arrow-up"}) {
        const UvRect& uv = atlas.Find(name)->uv;
        EXPECT_EQ(alphaAt((uv.u0 + uv.u1) / 2, (uv.v0 + uv.v1) / 2), 255) << name;
    }
    // The bar and "rounded" are the panel's shape under other names.
    EXPECT_EQ(atlas.Find("bar")->uv, atlas.Find("panel")->uv);
    EXPECT_GT(atlas.Find("bar")->cornerUnits, 1000) << "round ends";
    EXPECT_EQ(atlas.Find("rounded")->uv, atlas.Find("panel")->uv);
    EXPECT_EQ(atlas.Find("no-such-sprite"), nullptr);
    const UvRect& white = atlas.White();
    EXPECT_EQ(alphaAt(white.u0, white.v0), 255);
    EXPECT_EQ(alphaAt(white.u1, white.v1), 255);
}

// The build draws the atlas once and a start copies it: what a start gets must be what drawing
// gives now, sprites and texels, or else the copy is stale; texels of the wrong size are drawn anew.
TEST(SpriteAtlas, TheBuildsDrawingIsTheAtlasDrawnNow) {
    const SpriteAtlas drawn = SpriteAtlas::Generate();
    auto same = [&](const SpriteAtlas& atlas) {
        ASSERT_EQ(atlas.Width(), drawn.Width());
        ASSERT_EQ(atlas.Height(), drawn.Height());
        EXPECT_TRUE(atlas.Texels() == drawn.Texels());
        EXPECT_EQ(atlas.White(), drawn.White());
        ASSERT_EQ(atlas.Sprites().size(), drawn.Sprites().size());
        for (size_t i = 0; i < drawn.Sprites().size(); ++i) {
            const Sprite& a = atlas.Sprites()[i];
            const Sprite& b = drawn.Sprites()[i];
            SCOPED_TRACE(b.name);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.uv, b.uv);
            EXPECT_EQ(a.inner, b.inner);
            EXPECT_EQ(a.cornerUnits, b.cornerUnits);
            EXPECT_EQ(a.marginRatio, b.marginRatio);
            EXPECT_EQ(a.solidMiddle, b.solidMiddle);
        }
    };
    ASSERT_FALSE(BuiltSpriteTexels().empty()) << "the build drew no atlas";
    same(SpriteAtlas::FromDrawn(BuiltSpriteTexels()));
    same(SharedUiArt().sprites);
    const std::vector<uint8_t> shortOne(drawn.Texels().begin(), drawn.Texels().end() - 4);
    same(SpriteAtlas::FromDrawn(shortOne));
    same(SpriteAtlas::FromDrawn({}));
}

} // namespace
