#include "engine/render/RenderSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "engine/render/gl/GlRenderer.hpp"

namespace sr {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

bool RenderSystem::AttachContext(int width, int height, std::string& error) {
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    gl_ = gl::GlRenderer::Create(error);
    if (!gl_) return false;
    SetDrawableSize(width, height);
    return true;
}

void RenderSystem::DetachContext() {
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
    stats_ = gl_->DrawFrame(world, settings_, width_, height_, time.time);
}

void RenderSystem::SceneUnloaded(World&) {
    settings_ = RenderSettings{};
}

} // namespace sr
