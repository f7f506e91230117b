/*
 * Backs the Device interface with plain public fields: a test sets them before running the game
 * code and reads them afterwards. Queries return a field and requests write one, so the frame rate
 * and quit flag set through the interface are also what its queries report. Nothing resets by
 * itself.
 */
#pragma once
/// A device whose every answer the test sets, and which records what the game asked of it.

#include "engine/device/Device.hpp"

#include <vector>

namespace sr {

class TestDevice : public Device {
public:
    std::filesystem::path dataPath = std::filesystem::temp_directory_path();
    // Stays true until the test clears it, whereas the interface promises true for one frame only.
    bool backKey = false;
    Reachability reachability = Reachability::ViaLocalNetwork;
    int width = 1920, height = 1080;
    int sleepTimeout = 0;
    int targetFrameRate = -1;
    int vibrations = 0;
    bool quit = false;
    std::vector<std::string> openedUrls;
    LocalDateTime now{};

    std::filesystem::path PersistentDataPath() const override { return dataPath; }
    bool BackKeyPressed() const override { return backKey; }
    void Vibrate() override { ++vibrations; }
    Reachability InternetReachability() const override { return reachability; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    // Records every address, including those without the http or https prefix that DesktopDevice
    // refuses.
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    LocalDateTime Now() const override { return now; }
};

} // namespace sr
