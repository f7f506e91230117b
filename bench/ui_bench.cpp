// The CPU side of drawing the UI: the quad list of a screen full of controls (48 labelled buttons,
// 8 sliders, a paragraph), as the render stage builds it every frame; and the start-up bake of the
// sprite and glyph atlases.

#include "engine/core/World.hpp"
#include "engine/render/ui/BuiltSprites.hpp"
#include "engine/render/ui/Font.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"
#include "engine/render/ui/UiArt.hpp"
#include "engine/render/ui/UiDrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks time two things apart: building quads from a finished control tree, and getting
// the atlases ready, either by baking them or by taking what the build baked. Box places each
// framed control by its corner, with anchors and pivot at zero, and returns the object so that the
// caller can add a Button or Slider to it. BM_UiDrawList sets up its world once and times only the
// builder, while both font benchmarks share LoadFont and differ by one flag.
sr::Object& Box(sr::World& world, sr::Object& parent, sr::ui::Vec2 corner, sr::ui::Vec2 size,
                std::string sprite) {
    sr::Object& o = world.CreateObject("box", &parent);
    o.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{
        .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = corner, .size = size});
    o.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = {0.95f, 0.8f, 0.2f, 1}, .sprite = std::move(sprite)});
    return o;
}

void BM_UiDrawList(benchmark::State& state) {
    sr::World world;
    auto& ui = world.AddSystem(std::make_unique<sr::ui::UiSystem>(world));
    ui.SetScreenSize(1280, 720);
    sr::Object& canvas = world.CreateObject("hud");
    canvas.AddComponent<sr::ui::Canvas>();
    // Eight columns by six rows, with a 20-unit gap between buttons. Button 13 is in column 5 of
    // row 1, so its corner is at 40 + 5 * 230 = 1190 and 40 + 130 = 170. Every third button,
    // starting with 0, takes the round sprite.
    for (int i = 0; i < 48; ++i) {
        const int row = i / 8;
        sr::Object& b = Box(world, canvas, {40 + float(i % 8) * 230, 40 + float(row) * 130}, {210, 110},
                            i % 3 ? "button" : "button-round");
        b.AddComponent<sr::ui::Button>();
        world.CreateObject("label", &b)
            .AddComponent<sr::ui::Text>(
                sr::ui::TextDef{.text = "BUTTON " + std::to_string(i), .fontSize = 34});
    }
    // The values run evenly from 0 to 1, so the sliders range from one end to the other.
    for (int i = 0; i < 8; ++i)
        Box(world, canvas, {40 + float(i) * 230, 840}, {210, 28}, "bar")
            .AddComponent<sr::ui::Slider>(sr::ui::SliderDef{.value = float(i) / 7});
    sr::Object& text = world.CreateObject("paragraph", &canvas);
    text.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{.anchorMin = {0, 0},
                                                                .anchorMax = {0, 0},
                                                                .pivot = {0, 0},
                                                                .anchoredPosition = {40, 900},
                                                                .size = {1800, 160}});
    text.AddComponent<sr::ui::Text>(sr::ui::TextDef{
        .text = "Hold Space to charge, let go to swing - J jump - L trick - K kick - W/S fly - "
                "P pause - Enter start - Esc back. Swing along the street, pick up coins, "
                "shields and coils, and reach the portal before the bomber catches you.",
        .fontSize = 40,
        .alignment = sr::ui::TextAlignment::UpperLeft});
    // One frame runs before the timing starts, so its cost stays out of the result; the loop below
    // never advances the world.
    world.Frame(1.0 / 60);

    const sr::uidraw::UiArt& art = sr::uidraw::SharedUiArt();
    sr::uidraw::UiDrawBuilder builder(art.sprites, art.font.get());
    // Declared outside the loop so that one vector serves every iteration, and its size can be
    // reported after the last build.
    std::vector<sr::uidraw::UiQuad> quads;
    for (auto _ : state) {
        builder.Build(ui, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = double(quads.size());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

void BM_BakeSprites(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(sr::uidraw::SpriteAtlas::Generate().Texels().data());
}
// Real time makes the result wall-clock time instead of the main thread's CPU time.
BENCHMARK(BM_BakeSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Loads the UI font over and over, baking it or taking the build's bake.
void LoadFont(benchmark::State& state, bool takeBuilt) {
    // The search runs once, untimed. Without a font the benchmark reports an error and returns
    // before the path is read.
    auto path = sr::uidraw::Font::FindUiFont();
    if (!path) {
        state.SkipWithError("no UI font on this machine");
        return;
    }
    // The loaded font is a temporary, so each iteration also pays for destroying it.
    for (auto _ : state)
        benchmark::DoNotOptimize(sr::uidraw::Font::Load(path.Value(), std::nullopt, takeBuilt).Ok());
}

void BM_BakeFont(benchmark::State& state) {
    LoadFont(state, false);
}
BENCHMARK(BM_BakeFont)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a start pays instead: the atlas and the font as the build made them.
void BM_SpritesFromTheBuild(benchmark::State& state) {
    // Fetching the built texels is inside the loop, so it is timed together with making the atlas.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sr::uidraw::SpriteAtlas::FromDrawn(sr::uidraw::BuiltSpriteTexels()).Texels().data());
}
BENCHMARK(BM_SpritesFromTheBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FontFromTheBuild(benchmark::State& state) {
    LoadFont(state, true);
}
BENCHMARK(BM_FontFromTheBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
