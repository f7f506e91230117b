#pragma once
/// The render stage of the frame: advances trails and particles, then draws every active camera's
/// picture and over it every live canvas of the world's UiSystem (ui/UiDrawList.hpp) when a
/// drawing context is attached. Without one (headless runs, tests) it still keeps trails and
/// particles going, so a run behaves the same with or without a window.
///
/// Usage: `world.AddSystem(std::make_unique<RenderSystem>())`; the window layer calls
/// `AttachContext` once its OpenGL 3.3 core context is current, `SetDrawableSize` when the window
/// changes size, and `DetachContext` before the context goes away.

#include "engine/core/Result.hpp"
#include "engine/core/System.hpp"
#include "engine/render/FrameStats.hpp"
#include "engine/render/RenderScale.hpp"
#include "engine/render/RenderSettings.hpp"

#include <memory>

namespace sr {

namespace gl {
class GlRenderer;
}

class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The loaded scene's fog and ambient light; back to defaults at every scene change.
    RenderSettings& Settings() { return settings_; }
    const RenderSettings& Settings() const { return settings_; }

    /// Starts drawing into the current OpenGL context (3.3 core or later) with a drawable of
    /// `width` x `height` pixels; an error when the context cannot be used.
    Result<> AttachContext(int width, int height);
    /// Frees the GL objects; call while the context is still current.
    void DetachContext();
    bool HasContext() const { return gl_ != nullptr; }
    void SetDrawableSize(int width, int height);
    int DrawableWidth() const { return width_; }
    int DrawableHeight() const { return height_; }

    /// The 3D picture's share of the window's pixels (the UI is always drawn at full size).
    RenderScale& Scale() { return scale_; }

    /// Counts of the frame drawn last (all zero in headless runs).
    const FrameStats& LastFrame() const { return stats_; }

    void Render(World& world) override;
    void SceneUnloaded(World& world) override;

private:
    struct UiPass;

    RenderSettings settings_;
    std::unique_ptr<gl::GlRenderer> gl_;
    std::unique_ptr<UiPass> ui_;
    int width_ = 0, height_ = 0;
    FrameStats stats_;
    RenderScale scale_;
    // Frames drawn since the context came, and whether the scene has been drawn on one of them:
    // under a picture that hides it the scene is drawn once, after the first frame (see Render).
    int framesDrawn_ = 0;
    bool sceneDrawn_ = false;
};

} // namespace sr
