#include "app/CommandLine.hpp"
#include "app/DesktopRunner.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/ReplayRunner.hpp"
#include "app/ReportFile.hpp"
#include "app/SaveCommand.hpp"
#include "app/Settings.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SafeText.hpp"
#include "game/PlayerOptions.hpp"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "save")
        return app::RunSaveCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "strandrunner: %s (see --help)\n", sr::SafeText(parsed.error).c_str());
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("strandrunner %s\n", STRANDRUNNER_VERSION);
        return 0;
    }
    sr::Log::SetEcho(true);
    // A write past the file-size limit then fails as on a full disk, and is reported as such.
    std::signal(SIGXFSZ, SIG_IGN);
    app::ReportFile report;
    if (!o.reportPath.empty())
        if (sr::Result<> opened = report.Open(o.reportPath); !opened) {
            sr::Log::Write(opened.GetError().message);
            return 2;
        }
    app::RunSummary run;
    if (!o.replayPath.empty()) {
        run = app::RunReplay(o);
    } else if (o.headless) {
        run = app::RunHeadless(o);
    } else {
        // The window as the player left it, unless the command line says otherwise.
        std::filesystem::path settingsFile = app::DefaultSettingsPath();
        const app::Settings settings = app::ReadSettings(settingsFile);
        app::WindowSettings window = settings.window;
        if (o.windowGiven)
            window = {.width = o.windowWidth, .height = o.windowHeight, .fullscreen = o.fullscreen};
        // The options screen's last choices, where the command line says nothing else.
        game::PlayerOptions chosen = settings.options;
        chosen.fullscreen = window.fullscreen;
        if (o.renderScaleGiven) chosen.renderScale = o.renderScale;
        game::ChangeOptions(chosen);
        run = app::RunDesktop(o, {.width = window.width,
                                  .height = window.height,
                                  .fullscreen = window.fullscreen,
                                  .screenshotPath = o.screenshotPath,
                                  .screenshotAt = o.screenshotAt,
                                  .screenshotAfter = o.screenshotAfter,
                                  .settingsFile = settingsFile});
    }
    if (sr::Result<> written = report.WriteAndClose(run.report); !written) {
        sr::Log::Write(written.GetError().message);
        return run.exitCode != 0 ? run.exitCode : 1;
    }
    return run.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing is meant to escape; a stray exception (out of memory, say) ends the run with one
    // line rather than an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "strandrunner: %s\n", e.what());
        return 1;
    }
}
