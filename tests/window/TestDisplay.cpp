#include "tests/window/TestDisplay.hpp"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// SDL's D-Bus connection stays open for the life of the process. The sanitizer build's leak
// checker takes its suppressions from tests/window/lsan.supp, which lists only such library
// allocations; read here, as AddressSanitizer would parse and reject a `suppressions` flag in
// LSAN_OPTIONS.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's hook
extern "C" const char* __lsan_default_suppressions() {
    static char text[8192];
    int fd = open(SR_SOURCE_DIR "/tests/window/lsan.supp", O_RDONLY);
    if (fd < 0) return "";
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    text[n > 0 ? n : 0] = '\0';
    return text;
}

// The sanitizer runtime of GCC 12 (up to 13) follows each thread's dynamic TLS blocks through
// its __tls_get_addr interceptor, and takes a block that starts 16 bytes into a page for a glibc
// 2.19-era block with a header, reading the two words before it (here AddressSanitizer's own
// chunk header) as the block's start and size. The GL driver's libLLVM has dynamic TLS that glibc
// mallocs; about one window-test process in 150 gets such a block, and at exit the leak checker
// scans the made-up range and dies with "Tracer caught signal 11" after the test has passed.
// Without the interceptor the leak check is the same: none of our code has dynamic TLS, and
// glibc's blocks stay reachable from the thread's own table. The environment's ASAN_OPTIONS are
// read after this and can still set it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's hook
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace sr::test {
namespace {

struct Display {
    bool ok = false;
    std::string problem;
    pid_t server = -1;

    Display() {
        // The same pictures everywhere: software rendering even where a GPU exists.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        PinLibraries();
        if (StartXvfb()) return;
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            ok = true;
            return;
        }
        problem += "; DISPLAY is not set";
    }

    ~Display() {
        SDL_Quit();
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    // SDL and the GL loader open these at run time and close them when the window closes; what the
    // driver still held then would read as leaks of an unnamed module. Kept loaded, the driver's
    // allocations stay reachable from its own data and are no leaks.
    static void PinLibraries() {
        const char* names[] = {"libGL.so.1",      "libGLX.so.0",     "libGLX_mesa.so.0", "libGLdispatch.so.0",
                               "libX11.so.6",     "libX11-xcb.so.1", "libXext.so.6",     "libXi.so.6",
                               "libXrandr.so.2",  "libXcursor.so.1", "libXss.so.1",      "libXfixes.so.3",
                               "libXrender.so.1", "libXxf86vm.so.1", "libdbus-1.so.3",   "libxkbcommon.so.0",
                               "libdrm.so.2",     "libgbm.so.1",     "libglapi.so.0",    "libLLVM-15.so.1"};
        for (const char* n : names)
            dlopen(n, RTLD_LAZY | RTLD_NODELETE);
        for (const char* dir :
             {"/usr/lib/x86_64-linux-gnu/dri/", "/usr/lib/aarch64-linux-gnu/dri/", "/usr/lib/dri/"})
            dlopen((std::string(dir) + "swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }

    bool StartXvfb() {
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* path = nullptr;
        for (const char* c : candidates)
            if (std::filesystem::exists(c)) path = c;
        if (!path) {
            problem = "Xvfb is not installed";
            return false;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            problem = "no pipe for Xvfb";
            return false;
        }
        // Xvfb picks a free display number and writes it to the pipe once it accepts clients.
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {path,          "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x720x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
        int rc = posix_spawn(&server, path, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            server = -1;
            problem = "Xvfb does not start";
            return false;
        }
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            waitpid(server, nullptr, 0);
            server = -1;
            problem = "Xvfb started but offered no display";
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ok = true;
        return true;
    }
};

Display& TheDisplay() {
    static Display d;
    return d;
}

} // namespace

bool DisplayAvailable() {
    return TheDisplay().ok;
}
const std::string& DisplayProblem() {
    return TheDisplay().problem;
}

} // namespace sr::test
