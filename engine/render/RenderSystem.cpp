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
}

void RenderSystem::SetDrawableSize(int width, int height) {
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
    stats_ = gl_->DrawFrame(world, settings_, width_, height_, time.time, scale_.Current());
    if (const auto* ui = world.GetSystem<ui::UiSystem>(); ui && ui_) {
        ui_->builder.Build(*ui, ui_->quads);
        stats_.drawCalls +=
            ui_->gl->Draw(ui_->quads, ui->ScreenSize().x, ui->ScreenSize().y, width_, height_);
        stats_.uiQuads = ui_->quads.size();
    }
}

void RenderSystem::SceneUnloaded(World&) {
    settings_ = RenderSettings{};
}

} // namespace sr
