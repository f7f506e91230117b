#include "app/LaunchClock.hpp"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace app {

double SecondsSinceLaunch() {
    // The 22nd field of /proc/self/stat is the start in clock ticks since boot; the name in the
    // second field may hold spaces, so the fields are counted from its closing parenthesis.
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) return -1;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string skipped;
    for (int i = 3; i < 22; ++i)
        fields >> skipped;
    unsigned long long startTicks = 0;
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - double(startTicks) / double(ticksPerSecond);
}

} // namespace app
