#include "engine/render/RenderSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/render/gl/UiRenderer.hpp"
#include "engine/render/ui/UiArt.hpp"
#include "engine/ui/UiSystem.hpp"

namespace sr {

/// The UI drawn over the picture: its GL objects, and the quad list rebuilt every frame.
struct RenderSystem::UiPass {
    std::unique_ptr<gl::UiRenderer> gl;
    uidraw::UiDrawBuilder builder;
    std::vector<uidraw::UiQuad> quads;
};

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

Result<> RenderSystem::AttachContext(int width, int height) {
    if (Result<> usable = gl::ContextUsable(); !usable) return usable;
    auto scene = gl::GlRenderer::Create();
    if (!scene) return scene.GetError();
    const uidraw::UiArt& art = uidraw::SharedUiArt();
    auto uiGl = gl::UiRenderer::Create(art.sprites, art.font.get());
    if (!uiGl) return uiGl.GetError();
    gl_ = std::move(scene.Value());
    ui_.reset(new UiPass{std::move(uiGl.Value()), uidraw::UiDrawBuilder(art.sprites, art.font.get()), {}});
    SetDrawableSize(width, height);
    return {};
}

void RenderSystem::DetachContext() {
    ui_.reset();
    gl_.reset();
    framesDrawn_ = 0;
    sceneDrawn_ = false;
}

namespace {

/// True when one of `quads` is an opaque plain rectangle over the whole `screen`: nothing drawn
/// before it, the 3D picture included, is seen.
bool HidesTheScreen(const std::vector<uidraw::UiQuad>& quads, ui::Vec2 screen) {
    for (const uidraw::UiQuad& q : quads)
        if (q.texture == uidraw::QuadTexture::Solid && q.color.a >= 1 && q.rect.x <= 0 && q.rect.y <= 0 &&
            q.rect.x + q.rect.width >= screen.x && q.rect.y + q.rect.height >= screen.y)
            return true;
    return false;
}

} // namespace

void RenderSystem::SetDrawableSize(int width, int height) {
    // Negative sizes become 0, which makes Render skip drawing.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
}

void RenderSystem::Render(World& world) {
    const Time& time = world.GetTime();
    for (Trail* t : Trail::Live())
        if (&t->GetWorld() == &world) t->Advance(time.time);
    for (ParticleEffect* e : ParticleEffect::Live())
        if (&e->GetWorld() == &world) e->Advance(time.frameDelta);
    if (!gl_ || width_ == 0 || height_ == 0) return;
    const auto* ui = ui_ ? world.GetSystem<ui::UiSystem>() : nullptr;
    if (ui) ui_->builder.Build(*ui, ui_->quads);
    // Under a picture that hides the whole screen (the menu's loading picture) the scene is not
    // drawn: the first picture does not wait for the scene's programs to be made ready on their
    // first draw (tens of milliseconds in a software renderer with empty caches). The scene is
    // drawn once behind it on the next frame, so that they are ready when the picture goes.
    const bool hidden =
        ui && HidesTheScreen(ui_->quads, ui->ScreenSize()) && (framesDrawn_ == 0 || sceneDrawn_);
    if (hidden) {
        stats_ = gl_->ClearFrame(width_, height_);
    } else {
        stats_ = gl_->DrawFrame(world, settings_, width_, height_, time.time, scale_.Current());
        sceneDrawn_ = true;
    }
    ++framesDrawn_;
    if (ui) {
        stats_.drawCalls +=
            ui_->gl->Draw(ui_->quads, ui->ScreenSize().x, ui->ScreenSize().y, width_, height_);
        stats_.uiQuads = ui_->quads.size();
    }
}

void RenderSystem::SceneUnloaded(World&) {
    settings_ = RenderSettings{};
}

} // namespace sr
