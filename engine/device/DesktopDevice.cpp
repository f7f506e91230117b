#include "engine/device/DesktopDevice.hpp"

#include "engine/core/Log.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>

#ifdef __EMSCRIPTEN__
// In a page the browser answers: it knows whether there is a network, and opens tabs.
#include "engine/web/Browser.hpp"
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace sr {

DesktopDevice::DesktopDevice(std::filesystem::path dataDir)
    : dataDir_(dataDir.empty() ? DefaultDataDir() : std::move(dataDir)) {}

std::filesystem::path DesktopDevice::DefaultDataDir() {
    // A relative XDG_DATA_HOME is invalid and ignored: it would name a folder under wherever the
    // game happens to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "strandrunner";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "strandrunner";
    return std::filesystem::current_path() / "strandrunner-data";
}

Reachability DesktopDevice::InternetReachability() const {
#ifdef __EMSCRIPTEN__
    // A page sees no interfaces; the browser's own answer says whether it has a network.
    return web::Online() ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
#else
    // Reachable by local network when an interface other than loopback is up with an address.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
#endif
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Only web addresses and the software centre's app pages, handed to xdg-open as one argument:
    // no shell sees them.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("appstream://", 0) != 0) {
        Log::Write("OpenUrl: refused address " + url);
        return;
    }
    if (!opensUrls_) {
        Log::Write("OpenUrl: " + url + " (not opened: no window)");
        return;
    }
#ifdef __EMSCRIPTEN__
    web::OpenInNewTab(url);
#else
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Write("OpenUrl: no browser to open " + url);
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
#endif
}

LocalDateTime DesktopDevice::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Ticks since 0001-01-01 of the local wall clock: days from the civil date, then the time of day.
    int y = local.tm_year + 1900, m = local.tm_mon + 1, d = local.tm_mday;
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t daysSinceEpoch = era * 146097 + doe - 719468; // days since 1970-01-01
    constexpr int64_t kDaysTo1970 = 719162;               // days from 0001-01-01 to 1970-01-01
    int64_t seconds =
        (daysSinceEpoch + kDaysTo1970) * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return {seconds * 10000000 + sub * 10};
}

} // namespace sr
