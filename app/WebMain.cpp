// The program in a browser page (and under node): the page's address is the command line, and
// the browser calls one frame per animation frame; the frame itself is the desktop's.

#include "app/DesktopRunner.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/PageAddress.hpp"
#include "app/SaveImport.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SafeText.hpp"
#include "engine/core/World.hpp"
#include "engine/device/DesktopDevice.hpp"
#include "engine/services/SmallFile.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/web/Browser.hpp"
#include "game/SaveFile.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

bool g_reportToConsole = false;
std::vector<std::pair<std::string, std::string>> g_downloads;
app::DesktopRun* g_run = nullptr;
std::string g_answer;
// Once a save is brought in, no frame runs (none may save over it) until the page loads again.
bool g_holding = false;

void EndRun(const app::RunSummary& run) {
    if (g_reportToConsole)
        std::printf("report %s\n",
                    run.report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    std::fflush(stdout);
    for (const auto& [file, name] : g_downloads)
        sr::web::OfferDownload(file, name);
    sr::web::FlushFiles();
    sr::web::RunEnded(run.exitCode);
}

// One frame per animation frame. `time` is the animation frame's own time stamp: the interval
// between two is what a frame cost the browser, its drawing after the frame function included.
EM_BOOL WindowFrame(double time, void* context) {
    auto* run = static_cast<app::DesktopRun*>(context);
    if (g_holding) return EM_TRUE;
    static std::optional<double> lastTime;
    std::optional<double> interval;
    if (lastTime) interval = time - *lastTime;
    lastTime = time;
    if (run->Frame(interval)) {
        sr::web::FirstFrameShown();
        return EM_TRUE;
    }
    g_run = nullptr;
    EndRun(run->Finish());
    delete run;
    return EM_FALSE;
}

} // namespace

// What the page's tests read of the run, as a player sees it: the scene, whether time runs, and
// where a control is that a finger would reach now.
extern "C" {

/// The scene, the frame count and the time scale as JSON, or "" once the run has ended.
EMSCRIPTEN_KEEPALIVE const char* sr_state() {
    g_answer.clear();
    if (g_run) {
        const sr::World& world = g_run->World();
        g_answer = nlohmann::json{{"scene", world.SceneNumber()},
                                  {"frames", world.GetTime().frameCount},
                                  {"timeScale", world.GetTime().timeScale}}
                       .dump();
    }
    return g_answer.c_str();
}

/// The control's rectangle in the page's CSS pixels as JSON, or "" when no finger reaches it.
EMSCRIPTEN_KEEPALIVE const char* sr_control_rect(const char* name) {
    g_answer.clear();
    const auto* ui = g_run ? g_run->World().GetSystem<sr::ui::UiSystem>() : nullptr;
    const std::string wanted = name ? name : "";
    if (!ui || !ui->ReachableControls(std::span(&wanted, 1)).front()) return g_answer.c_str();
    if (std::optional<sr::ui::Rect> r = ui->PixelRect(*ui->FindControl(wanted))) {
        const double ratio = emscripten_get_device_pixel_ratio();
        g_answer = nlohmann::json{{"x", r->x / ratio},
                                  {"y", r->y / ratio},
                                  {"width", r->width / ratio},
                                  {"height", r->height / ratio}}
                       .dump();
    }
    return g_answer.c_str();
}

/// Where the page's save file is, for the page's "save to a file".
EMSCRIPTEN_KEEPALIVE const char* sr_save_file() {
    g_answer = game::SaveFilePath(sr::DesktopDevice::DefaultDataDir()).string();
    return g_answer.c_str();
}

/// Puts the save file the player chose (written by the page at `file`) in place of the page's
/// save: "" when done (the page then loads again, to start from it), else one line saying why it
/// was refused, the old save kept.
EMSCRIPTEN_KEEPALIVE const char* sr_import_save(const char* file) {
    g_answer.clear();
    sr::Result<> imported = sr::Error{"not loaded: another tab of the game is using the save"};
    if (sr::web::SaveLockHeld()) {
        sr::Result<std::vector<uint8_t>> bytes =
            sr::files::ReadSmallFile(file ? file : "", game::kMaxSaveFileBytes + 1, "a save file");
        imported = bytes ? app::ImportSave(bytes.Value(), sr::DesktopDevice::DefaultDataDir())
                         : sr::Result<>(bytes.GetError());
    }
    if (!imported) {
        g_answer = imported.GetError().message;
        sr::Log::Write("save file " + g_answer);
    } else {
        g_holding = true;
        sr::Log::Write("save file loaded from outside the page");
        sr::web::FlushFiles();
    }
    return g_answer.c_str();
}

} // extern "C"

int main() {
    app::PageOptions page = app::ParsePageQuery(sr::web::PageQuery());
    if (!page.parsed.error.empty()) {
        std::fprintf(stderr, "strandrunner: %s\n", sr::SafeText(page.parsed.error).c_str());
        sr::web::RunEnded(2);
        return 2;
    }
    const app::Options& o = page.parsed.options;
    if (o.help) std::fputs(app::HelpText().c_str(), stdout);
    if (o.help || o.version) {
        sr::web::RunEnded(0);
        return 0;
    }
    sr::Log::SetEcho(true);
    g_reportToConsole = page.reportToConsole;
    g_downloads = page.downloads;
    if (o.headless) {
        EndRun(app::RunHeadless(o));
        return 0;
    }
    // The page is the window: the picture fills it, whatever its shape.
    auto* run = new app::DesktopRun(o, {.width = sr::web::ViewportWidth(),
                                        .height = sr::web::ViewportHeight(),
                                        .fullscreen = false,
                                        .hostPaced = true});
    g_run = run;
    emscripten_request_animation_frame_loop(WindowFrame, run);
    return 0;
}
