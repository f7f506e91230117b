#include "engine/window/Window.hpp"

#include <SDL.h>

#include <cstdlib>

namespace sr {
namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
// Set while a display that was found keeps SDL's video running for the window that follows:
// starting it again costs as much as the first time (tens of milliseconds before the first frame).
bool videoKept = false;
} // namespace

Result<> Window::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error{std::string("no display to open the window on (") + SDL_GetError() + ")"};
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that draws nowhere is a display only when it was asked for by name.
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Error{"no display to open the window on (SDL found only its " + name + " driver)"};
    }
    if (videoKept) SDL_QuitSubSystem(SDL_INIT_VIDEO); // asked twice: one start is kept, not two
    videoKept = true;
    return {};
}

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    // Read by SDL's X11 and Wayland drivers as the window is made; a value the user set stays.
    if (!settings.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", settings.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.windowClass.c_str(), 0);
    }
    // Touch reaches the game as finger reports only, the mouse as mouse reports only: without
    // these a tap would arrive twice, once as a finger and once as a made-up mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    }
    // The window holds SDL's video from here on; the display check's hold is let go.
    if (videoKept) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoKept = false;
    }
    std::unique_ptr<Window> w(new Window());
#ifdef __EMSCRIPTEN__
    // OpenGL ES 3.0: WebGL2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width > 0 ? settings.width : 1280,
                                  settings.height > 0 ? settings.height : 720, flags);
    if (!w->window_) {
        return Error{std::string("cannot open the window: ") + SDL_GetError()};
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        return Error{std::string("cannot create an OpenGL context: ") + SDL_GetError()};
    }
    w->windowedWidth_ = settings.width > 0 ? settings.width : 1280;
    w->windowedHeight_ = settings.height > 0 ? settings.height : 720;
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    SDL_DisableScreenSaver();
    return w;
}

// Also runs on a half-built window, hence the null checks. The context goes before its window, and
// the subsystems last.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(kSubsystems);
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int Window::PointWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::PointHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::Fullscreen() const {
    // The desktop fullscreen flag includes this bit, so the test recognises that mode too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

Result<> Window::SetFullscreen(bool on) {
    if (on == Fullscreen()) return {};
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return Error{std::string("cannot switch fullscreen: ") + SDL_GetError()};
    }
    // Some window systems forget the windowed size on the way back.
    if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    return {};
}

int Window::WindowedWidth() const {
    if (!Fullscreen()) return PointWidth();
    return windowedWidth_;
}

int Window::WindowedHeight() const {
    if (!Fullscreen()) return PointHeight();
    return windowedHeight_;
}

void Window::ShowCursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace sr
