#pragma once
/// The desktop device: the user's data folder, the network interfaces, the clock, the browser.
/// Key and screen state come from the window layer; headless runs keep the defaults.

#include "engine/device/Device.hpp"

namespace sr {

class DesktopDevice : public Device {
public:
    /// `dataDir` empty: DefaultDataDir().
    explicit DesktopDevice(std::filesystem::path dataDir = {});

    std::filesystem::path PersistentDataPath() const override { return dataDir_; }
    bool BackKeyPressed() const override { return backKey_; }
    void Vibrate() override { ++vibrations_; }
    Reachability InternetReachability() const override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    void SetSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    int TargetFrameRate() const override { return targetFrameRate_; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void OpenUrl(const std::string& url) override;
    LocalDateTime Now() const override;

    // Fed by the window layer each frame.
    void SetBackKey(bool down) { backKey_ = down; }
    void SetScreenSize(int w, int h) { width_ = w, height_ = h; }
    /// Off in runs without a window: an address is then logged, not opened in a browser.
    void SetOpensUrls(bool on) { opensUrls_ = on; }
    int SleepTimeout() const { return sleepTimeout_; }
    int Vibrations() const { return vibrations_; }

    /// $XDG_DATA_HOME/strandrunner when that is an absolute path, else ~/.local/share/strandrunner,
    /// or ./strandrunner-data in the working folder when HOME is unset too.
    static std::filesystem::path DefaultDataDir();

private:
    std::filesystem::path dataDir_;
    bool backKey_ = false;
    bool quit_ = false;
    bool opensUrls_ = true;
    int width_ = 1920, height_ = 1080;
    int sleepTimeout_ = 0;
    int targetFrameRate_ = -1;
    int vibrations_ = 0;
};

} // namespace sr
