// The window's floor: what SDL2 and OpenGL cost on this display and these cores with nothing of
// the game in the way. It opens a window with the game's GL settings (3.3 core, double buffered,
// 24-bit depth, 8 bits a colour, no swap interval) and draws, for a number of frames, either a
// full-screen depth-tested triangle ("triangle") or nothing but the clear ("clear"), then prints
// the median frame from swap to swap and the first frame's time since the process was started,
// as the game's report counts them. Performance notes set the game's figures beside these.
//
//   gl_floor [triangle|clear] [WIDTHxHEIGHT] [FRAMES]

#include "app/LaunchClock.hpp"
#include "engine/render/gl/Program.hpp"
#include "engine/window/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One triangle that covers the whole screen (its corners reach past it), at a depth the test keeps.
const char* kVertex = R"(#version 330 core
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
out vec3 colour;
void main() {
    vec2 p = kCorners[gl_VertexID];
    colour = vec3(0.5 + 0.25 * p, 0.6);
    gl_Position = vec4(p, 0.5, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 colour;
out vec4 fragColour;
void main() { fragColour = vec4(colour, 1.0); }
)";

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

int main(int argc, char** argv) {
    const bool triangle = argc < 2 || std::strcmp(argv[1], "clear") != 0;
    int width = 1280, height = 720;
    if (argc >= 3 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "size wanted as WIDTHxHEIGHT, not %s\n", argv[2]);
        return 2;
    }
    const int frames = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 600;

    // The game's own window and program code: the same GL version, buffers and swap interval.
    auto opened = sr::Window::Open({.width = width, .height = height, .fullscreen = false, .vsync = false});
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.GetError().message.c_str());
        return 1;
    }
    const std::unique_ptr<sr::Window> window = std::move(opened.Value());
    const auto linked = sr::gl::LinkProgram(kVertex, kFragment);
    if (!linked) {
        std::fprintf(stderr, "%s\n", linked.GetError().message.c_str());
        return 1;
    }
    const GLuint program = linked.Value();
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClearColor(0.1f, 0.1f, 0.12f, 1);

    std::vector<double> frameMs;
    double firstFrame = -1;
    auto lastSwap = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (triangle) {
            glUseProgram(program);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        window->Swap();
        const auto swapped = std::chrono::steady_clock::now();
        if (frame == 0)
            firstFrame = app::SecondsSinceLaunch();
        else
            frameMs.push_back(std::chrono::duration<double, std::milli>(swapped - lastSwap).count());
        lastSwap = swapped;
    }
    std::printf("{\"floor\": \"%s\", \"window\": \"%dx%d\", \"frames\": %d, \"firstFrameSeconds\": %.4f, "
                "\"medianFrameMs\": %.3f}\n",
                triangle ? "triangle" : "clear", width, height, frames, firstFrame, Median(frameMs));
    return 0;
}
