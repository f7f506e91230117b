#pragma once
/// The game window: an SDL2 window with an OpenGL 3.3 core context, current on the calling
/// thread for the window's whole life.
///
/// Opening keeps the screen awake (the screensaver stays off while the window is open). Swaps do
/// not wait for the display (no vsync): the frame pacer holds the game's own target frame rate,
/// which need not match the display's refresh, and a virtual display has no refresh at all.

#include "engine/core/Result.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace sr {

struct WindowSettings {
    /// Size of the window's client area in screen points (the drawable may be larger on high-DPI
    /// screens); ignored when fullscreen.
    int width = 1280, height = 720;
    /// Fullscreen at the desktop's resolution.
    bool fullscreen = false;
    /// Swap in step with the display; off by default (see above).
    bool vsync = false;
    std::string title = "strandrunner";
    /// The window's class (X11) or application id (Wayland): what the desktop matches to the
    /// game's desktop entry. Empty: SDL's own.
    std::string windowClass{};
};

class Window {
public:
    /// Opens the window and its context; an error when there is no display or no OpenGL 3.3 core
    /// context to be had.
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
    /// An error when no display can show a window: SDL found none (or only its offscreen or dummy
    /// driver, which shows nothing) and SDL_VIDEODRIVER did not ask for one.
    static Result<> DisplayAvailable();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the picture in pixels (what OpenGL draws into).
    int DrawableWidth() const;
    int DrawableHeight() const;
    /// Size of the client area in screen points (what mouse events count in).
    int PointWidth() const;
    int PointHeight() const;

    /// Shows the frame just drawn.
    void Swap();

    /// Fullscreen at the desktop's resolution, or back to the window at its last windowed size.
    /// An error when the system refuses.
    Result<> SetFullscreen(bool on);
    bool Fullscreen() const;
    /// The client area's size in screen points the last time the window was not fullscreen (its
    /// size now while it is not).
    int WindowedWidth() const;
    int WindowedHeight() const;
    /// Shows or hides the mouse cursor over the window.
    void ShowCursor(bool shown);

    SDL_Window* Handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};

} // namespace sr
