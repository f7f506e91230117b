#pragma once
// A display for the window tests: our own Xvfb on a free display number when Xvfb is installed
// (so every run sees the same 1280 x 720 x 24 screen and Mesa's software renderer), otherwise the
// display in $DISPLAY. Tests skip only when neither exists.

#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/window/Screenshot.hpp"
#include "engine/window/Window.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace sr::test {

/// Made once per test process, on first use; the server ends with the process.
bool DisplayAvailable();
/// Why no display could be made (for the skip message).
const std::string& DisplayProblem();

/// A 1280 x 720 window with a world that draws into it. Skips when there is no display at all;
/// fails when there is one but the window or the renderer cannot start.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display for the window tests: " << DisplayProblem();
        auto opened = Window::Open({});
        ASSERT_TRUE(opened) << opened.GetError().message;
        window = std::move(opened.Value());
        const Result<> drawing = render.AttachContext(window->DrawableWidth(), window->DrawableHeight());
        ASSERT_TRUE(drawing) << drawing.GetError().message;
        device.width = window->DrawableWidth();
        device.height = window->DrawableHeight();
    }
    void TearDown() override { render.DetachContext(); }

    /// Runs `frames` frames, each drawn, shown and finished, and returns their median in
    /// milliseconds (the figure docs/performance.md quotes); the test's record keeps it as
    /// median_frame_ms.
    double MedianFrameMs(int frames = 100) {
        std::vector<double> ms;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world.Frame(1.0 / 60);
            window->Swap();
            glFinish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const auto middle = ms.begin() + std::ptrdiff_t(ms.size() / 2);
        std::nth_element(ms.begin(), middle, ms.end());
        RecordProperty("median_frame_ms", std::to_string(*middle));
        return *middle;
    }

    /// Runs one frame and reads back its picture.
    Image Draw(double seconds = 1.0 / 60) {
        world.Frame(seconds);
        Image img = ReadFramebuffer(render.DrawableWidth(), render.DrawableHeight());
        window->Swap();
        return img;
    }

    // Declared first, so destroyed last: the renderer's GL objects go in TearDown and the world
    // before the window's context.
    std::unique_ptr<Window> window;
    TestDevice device;
    World world{&device};
    RenderSystem& render = world.AddSystem(std::make_unique<RenderSystem>());
};

} // namespace sr::test
