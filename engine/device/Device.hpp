#pragma once
/// Device services behind one interface: the desktop build and the test double implement it.

#include <cstdint>
#include <filesystem>
#include <string>

namespace sr {

enum class Reachability { NotReachable, ViaMobileData, ViaLocalNetwork };

/// Local calendar time, as the game reads it for the comeback reward.
struct LocalDateTime {
    /// 100-nanosecond ticks since 0001-01-01 00:00 local time.
    int64_t ticks = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// Folder for the save file and other persistent data; created on demand by the caller.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    /// True once in the frame in which the back key (Escape, the system back key) went down.
    virtual bool BackKeyPressed() const = 0;
    virtual void Vibrate() = 0;
    virtual Reachability InternetReachability() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// Screen sleep timeout in seconds; negative values mean "never sleep".
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
    virtual int TargetFrameRate() const = 0;
    /// Asks the program to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    /// Opens an address in the browser or store app. No shell is involved.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual LocalDateTime Now() const = 0;
};

} // namespace sr
