#pragma once
/// One run of the game, shared by the headless and the windowed runner: the device, the world with
/// its systems and scenes, the start in scene 0, scripted input and the report.

#include "app/Autoplay.hpp"
#include "app/CommandLine.hpp"
#include "app/GameReport.hpp"
#include "app/Novice.hpp"
#include "app/Person.hpp"
#include "app/Recording.hpp"
#include "app/Script.hpp"
#include "app/SessionDevice.hpp"
#include "app/ViewMeasure.hpp"

#include "engine/core/World.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace app {

class GameSession {
public:
    explicit GameSession(const Options& options);
    ~GameSession();

    /// Loads the script, opens the trace and the recording (--record); asks for scene 0 (which makes the game
    /// manager) and, when another scene was asked for, that scene right after it. Returns an error line (and
    /// the exit code 2 in ExitCode()) when the run cannot start.
    std::string Start();

    /// Before each frame: hands due script steps to the controls and the back key, and lets the
    /// bot press its controls.
    void BeforeFrame();
    /// After each frame: loads the asked scene once scene 0 stands, releases the back key, and
    /// follows the stage's result.
    void AfterFrame();
    /// Runs one frame of `seconds` (between BeforeFrame and AfterFrame), writing it to the
    /// recording first.
    void Frame(double seconds);

    /// True once the run should end: the game asked to quit, or, with --stop-at-stage-end, the
    /// first stage came to a result.
    bool Done() const;

    /// At the end of the run: writes the recording's end, closes the trace and checks what the run
    /// wrote. Returns `exitCode`, or 1 in its place when the recording or the trace lost output or
    /// every save of the run failed (each said in one log line).
    int Finish(int exitCode);

    sr::World& World() { return *world_; }
    SessionDevice& Device() { return device_; }
    int ExitCode() const { return exitCode_; }

    /// The report's common fields (scene, frames, times, objects, seed, log, the stage's result and
    /// game time, and the game's state).
    nlohmann::json Report() const;
    /// How the run stands now, as a recording's end says it (the recording's last lines are
    /// written when the session ends).
    RecordedEnd End() const;

private:
    Options options_;
    uint64_t logMark_; ///< the log's lines before this run, which its report leaves out
    SessionDevice device_;
    std::unique_ptr<sr::World> world_;
    RecordingWriter recording_;
    std::vector<ScriptStep> script_;
    size_t nextStep_ = 0;
    double scriptHeld_ = 0; ///< seconds the script's waits have held it, added to every later step
    bool sceneAsked_ = false;
    bool backKeyDown_ = false;
    std::unique_ptr<bot::Autoplay> bot_;
    std::unique_ptr<bot::Novice> novice_; ///< --autoplay novice
    std::unique_ptr<bot::Person> person_; ///< --autoplay person
    StageClock stage_;
    std::unique_ptr<ViewMeasure> view_; ///< with --measure-view
    bool stageEnded_ = false;
    int exitCode_ = 0;
};

} // namespace app
