/*
 * Carries one run of the game from set-up to exit code. The constructor builds the device, the
 * world and at most one automatic player; Start opens the run's files and loads the first scene.
 * Each frame then goes through BeforeFrame, Frame and AfterFrame, in that order, until Done says
 * to stop. Input from the script and the automatic player goes in before the world advances, and
 * the stage clock reads the outcome afterwards. Finish closes the output files and settles the
 * exit code; the destructor closes them for a run that ends without it.
 */
#include "app/GameSession.hpp"

#include "app/CatchBandView.hpp"
#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Trace.hpp"
#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes.hpp"

#include <cstdio>
#include <span>

namespace app {

// The log mark is taken before the device and the world are built, so lines logged during their
// set-up belong to this run's report. The device comes before the world, which is handed its
// address.
GameSession::GameSession(const Options& options)
    : options_(options), logMark_(sr::Log::Written()), device_(options.dataDir),
      world_(std::make_unique<sr::World>(&device_, options.seed)) {
    device_.SetOpensUrls(!options.headless);
    content::AddGameSystems(*world_);
    content::RegisterScenes(*world_);
    // The person wins over the novice when both are asked for, and neither plays without autoplay.
    if (options.autoplay && options.person)
        person_ = std::make_unique<bot::Person>(options.seed, options.stopAtStageEnd);
    else if (options.autoplay && options.novice)
        novice_ = std::make_unique<bot::Novice>(options.seed, options.stopAtStageEnd);
    else if (options.autoplay)
        bot_ = std::make_unique<bot::Autoplay>(options.seed, options.stopAtStageEnd);
    if (options.measureView) view_ = std::make_unique<ViewMeasure>();
    // A headless run lays its screens out for the window it names (the desktop sets its own).
    if (options.headless && options.windowGiven && !options.fullscreen) {
        device_.SetScreenSize(options.windowWidth, options.windowHeight);
        if (auto* ui = world_->GetSystem<sr::ui::UiSystem>())
            ui->SetScreenSize(float(options.windowWidth), float(options.windowHeight));
    }
}

GameSession::~GameSession() {
    if (recording_.IsOpen()) {
        // Must come before the world is reset, since End reads the world's frame count and state.
        recording_.End(End());
        if (!recording_.Good()) sr::Log::Write("--record: the recording could not be written whole");
    }
    device_.RecordTo(nullptr);
    // Reset by hand because recording_ is declared after world_ and would be destroyed first,
    // while the route watcher in the world's UI still writes to it.
    world_.reset();
    // Finish has told a lost trace already; a session that ends without it ends its trace here.
    (void)sr::Trace::Close();
}

std::string GameSession::Start() {
    auto fail = [&](std::string error) {
        exitCode_ = 2;
        sr::Log::Write(error);
        return error;
    };
    // The scene and the script are checked before any output file is opened, so a run refused for
    // either leaves no trace or recording behind.
    if (!world_->HasScene(options_.scene)) return fail("no scene " + std::to_string(options_.scene));
    if (!options_.scriptPath.empty()) {
        sr::Result<std::vector<ScriptStep>> script = LoadScript(options_.scriptPath);
        if (!script) return fail(script.GetError().message);
        script_ = std::move(script.Value());
    }
    if (!options_.tracePath.empty())
        if (sr::Result<> opened = sr::Trace::OpenFile(options_.tracePath); !opened)
            return fail("--trace: " + opened.GetError().message);
    if (!options_.recordPath.empty()) {
        // The data files are read here, before any scene is loaded, so the recording holds them as
        // the run found them.
        if (sr::Result<> opened = recording_.Open(options_.recordPath, options_.seed, options_.scene,
                                                  DataFiles(device_.PersistentDataPath()));
            !opened)
            return fail(opened.GetError().message);
        device_.RecordTo(&recording_);
        if (auto* ui = world_->GetSystem<sr::ui::UiSystem>())
            ui->SetRouteWatcher([this, ui](const sr::PointerReport& report) {
                recording_.Pointer(report, ControlUnder(*ui, report));
            });
    }
    // The game always starts in the menu scene, which makes the game manager; another scene follows
    // at once.
    const bool hasMenu = world_->HasScene(game::kMenuScene);
    world_->LoadScene(hasMenu ? game::kMenuScene : options_.scene);
    // True when no second load is needed: there is no menu scene, or the menu is the scene wanted.
    // Otherwise AfterFrame asks for the wanted scene.
    sceneAsked_ = !hasMenu || options_.scene == game::kMenuScene;
    return {};
}

void GameSession::BeforeFrame() {
    auto* ui = world_->GetSystem<sr::ui::UiSystem>();
    // Unscaled time, so the script goes on while the game is paused.
    double now = world_->GetTime().unscaledTime;
    // Runs every step that is due, in order, and stops at the first that is not. The small
    // tolerance absorbs rounding in summed frame times: ten frames of 0.1 s add up to just under
    // 1.0, and a step at 1.0 still runs in that frame.
    while (nextStep_ < script_.size() && script_[nextStep_].seconds + scriptHeld_ <= now + 1e-9) {
        const ScriptStep& step = script_[nextStep_];
        if (step.action == ScriptStep::Action::Wait) {
            // Held until a finger at the control's centre would reach it: asked again next frame.
            if (!ui || !ui->ReachableControls(std::span(&step.control, 1)).front()) break;
            // Later steps shift by the time this one was held. A wait written for 5 s and met at
            // 7.5 s adds 2.5, so a click written for 6 s runs at 8.5 s.
            const double held = now - (step.seconds + scriptHeld_);
            scriptHeld_ += held;
            sr::Trace::Event(*world_, "script waited", {{"control", step.control}, {"seconds", held}});
            ++nextStep_;
            continue;
        }
        // Moved on before the action is tried, so a step that finds no control is logged once and
        // not repeated.
        ++nextStep_;
        bool taken = true;
        switch (step.action) {
        case ScriptStep::Action::Wait:
            break;
        case ScriptStep::Action::Key:
            // Only noted here and handed over after the loop, so several key steps in one frame
            // make a single press.
            backKeyDown_ = true;
            break;
        case ScriptStep::Action::Press:
            taken = ui && ui->Press(step.control);
            break;
        case ScriptStep::Action::Release:
            taken = ui && ui->Release(step.control);
            break;
        case ScriptStep::Action::Click:
            taken = ui && ui->Click(step.control);
            break;
        }
        // A press on a hidden or missing control is a tap on an empty part of the screen.
        if (!taken)
            sr::Log::Write("script line " + std::to_string(step.line) + ": no control " + step.control);
    }
    // An open screen's way back takes the back key before the device does.
    if (backKeyDown_)
        if (auto* bindings = world_->GetSystem<sr::ui::ControlBindings>();
            bindings && bindings->TakeBackKey(*world_))
            backKeyDown_ = false;
    device_.SetBackKey(backKeyDown_);
    if (options_.showCatchBands) ShowCatchBands(*world_);
    // The automatic player acts after the script's steps of the same frame, and no longer presses
    // anything once the run is done.
    if (bot_ && !Done()) bot_->Play(*world_);
    if (novice_ && !Done()) novice_->Play(*world_);
    if (person_ && !Done()) person_->Play(*world_);
}

void GameSession::AfterFrame() {
    // A scripted press lasts exactly one frame.
    backKeyDown_ = false;
    device_.SetBackKey(false);
    if (!sceneAsked_ && world_->SceneNumber() == game::kMenuScene) {
        // Set once, so a later return to the menu in the course of play does not load the asked
        // scene again.
        sceneAsked_ = true;
        world_->LoadScene(options_.scene);
    }
    stage_.Update(*world_);
    if (view_) view_->Update(*world_);
    // Latched, because the stage clock starts afresh with the next HUD and would stop reporting an
    // end; Done has to stay true.
    if (stage_.Ended()) stageEnded_ = true;
}

// Every check is made and logged even after an earlier one failed, but a non-zero code passed in
// is kept.
int GameSession::Finish(int exitCode) {
    int code = exitCode;
    if (recording_.IsOpen()) {
        recording_.End(End());
        if (!recording_.Good()) {
            sr::Log::Write("--record: the recording to " + options_.recordPath +
                           " could not be written whole");
            if (code == 0) code = 1;
        }
    }
    if (sr::Result<> closed = sr::Trace::Close(); !closed) {
        sr::Log::Write("--trace: the trace to " + options_.tracePath +
                       " was cut short: " + closed.GetError().message);
        if (code == 0) code = 1;
    }
    const game::GameManager* manager = game::GameManager::manager.Get();
    // Fails the run only when saves were tried and none succeeded: three failures and one success
    // pass, as does a run that never saved.
    if (manager && manager->SavesFailed() > 0 && manager->SavesWritten() == 0) {
        sr::Log::Write("every save of this run failed (" + std::to_string(manager->SavesFailed()) +
                       "): the progress of this run is not kept");
        if (code == 0) code = 1;
    }
    return code;
}

// The recording gets the frame count from before the world advances, so the first frame is written
// with the count the world starts from.
void GameSession::Frame(double seconds) {
    if (recording_.IsOpen())
        recording_.Frame(world_->GetTime().frameCount, seconds, device_.ScreenWidth(), device_.ScreenHeight(),
                         device_.BackKeyPressed());
    world_->Frame(seconds);
}

bool GameSession::Done() const {
    return device_.QuitRequested() || (options_.stopAtStageEnd && stageEnded_);
}

nlohmann::json GameSession::Report() const {
    const sr::World& w = *world_;
    nlohmann::json r;
    r["scene"] = w.SceneNumber();
    r["frames"] = w.GetTime().frameCount;
    r["gameTime"] = w.GetTime().time;
    r["realTime"] = w.GetTime().unscaledTime;
    r["objects"] = w.ObjectCount();
    r["seed"] = options_.seed;
    r["result"] = stage_.Result();
    r["stageTime"] = stage_.Seconds(w);
    AddGameState(w, r);
    if (view_) r["view"] = view_->Summary();
    // Read last, so lines logged while the other fields are gathered are included.
    r["log"] = sr::Log::LinesSince(logMark_);
    return r;
}

} // namespace app

namespace app {

RecordedEnd GameSession::End() const {
    RecordedEnd end;
    end.frames = world_->GetTime().frameCount;
    end.result = stage_.Result();
    nlohmann::json state;
    // Goes through the report's own function, so the recorded hero is the one the report shows.
    AddGameState(*world_, state);
    if (state.contains("hero")) {
        const auto& p = state["hero"]["position"];
        char buf[96];
        // Rounded to hundredths, so 12.346 is kept as 12.35 and smaller differences vanish. Very
        // large values are cut at the buffer's end.
        std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", p[0].get<double>(), p[1].get<double>(),
                      p[2].get<double>());
        end.hero = buf;
    }
    // Reads the files as they stand at this call, so saves made during the run show in the
    // fingerprints.
    for (const auto& [name, bytes] : DataFiles(device_.PersistentDataPath()))
        end.files.emplace_back(name, Fingerprint(bytes));
    return end;
}

} // namespace app
