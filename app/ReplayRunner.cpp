/*
 * Replays a recording through a headless GameSession and reports whether the run ended as
 * recorded. RunReplay loads the recording, has DataFolder lay out its starting files, then feeds
 * each frame's screen size, back key and pointer reports to the session before running that frame.
 * Meanwhile Divergence watches where the UI routes the reports and logs the first one that reaches
 * another control. After the last frame, Difference compares the two ends and the outcome goes
 * into the exit code and the report. The recording must outlive the session, which keeps reading
 * its answers.
 */
#include "app/ReplayRunner.hpp"

#include "app/GameSession.hpp"
#include "app/Recording.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UiSystem.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// Starts from an explicit empty object, so that an end without data files gives {} and not null.
nlohmann::json EndJson(const RecordedEnd& end) {
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [name, hash] : end.files)
        files[name] = hash;
    return {{"frames", end.frames}, {"result", end.result}, {"hero", end.hero}, {"files", files}};
}

// Says how two ends differ, in one line; empty when they do not.
std::string Difference(const RecordedEnd& want, const RecordedEnd& got) {
    // Collects one phrase for each differing part, joined by commas: 600 recorded frames against
    // 598 give "frames 598 where the recording has 600". File lists are compared as ordered pairs
    // of name and hash, so another order counts as a difference too; the line does not name the
    // files.
    std::string out;
    auto add = [&](const std::string& what, const std::string& w, const std::string& g) {
        if (w != g) out += (out.empty() ? "" : ", ") + what + " " + g + " where the recording has " + w;
    };
    add("frames", std::to_string(want.frames), std::to_string(got.frames));
    add("result", want.result, got.result);
    add("hero at", want.hero.empty() ? "-" : want.hero, got.hero.empty() ? "-" : got.hero);
    if (want.files != got.files) out += std::string(out.empty() ? "" : ", ") + "other data files";
    return out;
}

// Checks each report the UI takes against the recording's, and tells the first that reaches
// another control.
class Divergence {
public:
    // Must be called before the game runs the frame, so that its reports are matched from the
    // first one on. Only a pointer to `recorded` is kept, so the caller's object has to live as
    // long as reports can arrive.
    void Frame(long long frame, const RecordedFrame& recorded) {
        frame_ = frame;
        expected_ = &recorded;
        next_ = 0;
    }
    // Pairs reports with recorded ones by their order within the frame. A report beyond the
    // recorded ones is compared with "(nothing)" and so counts as a divergence; recorded reports
    // that never arrive are not noticed here.
    void Routed(const sr::ui::UiSystem& ui, const sr::PointerReport& report) {
        if (told_ || !expected_) return;
        std::string reached = ControlUnder(ui, report);
        std::string want =
            next_ < expected_->pointers.size() ? expected_->pointers[next_].control : "(nothing)";
        ++next_;
        if (reached == want) return;
        told_ = true;
        sr::Log::Write("replay: in frame " + std::to_string(frame_) + " a press reached " +
                       (reached.empty() ? "no control" : reached) + " where the recording has " +
                       (want.empty() ? "no control" : want));
    }

private:
    long long frame_ = 0;
    // Null until the first Frame call; reports routed before that are ignored.
    const RecordedFrame* expected_ = nullptr;
    size_t next_ = 0;
    bool told_ = false;
};

// The data folder of the replay, with the recording's files; a temporary one goes at the end.
struct DataFolder {
    fs::path path;
    bool temporary = false;
    // Uses the error_code overload, because an exception must not leave a destructor; a folder
    // that cannot be removed stays behind silently.
    ~DataFolder() {
        std::error_code ec;
        if (temporary) fs::remove_all(path, ec);
    }
    sr::Result<> Prepare(const std::string& given, const Recording& recording) {
        std::error_code ec;
        if (given.empty()) {
            // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards
            // holds the real name.
            std::string pattern = (fs::temp_directory_path(ec) / "strandrunner-replay-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return sr::Error{"replay: cannot make a temporary data folder"};
            path = pattern;
            // Set only once the folder has been made here, so the destructor never removes a
            // folder the user named.
            temporary = true;
        } else {
            path = given;
            if (fs::exists(path, ec) && !fs::is_empty(path, ec))
                return sr::Error{"replay: the data folder " + path.string() +
                                 " is not empty (a replay starts from the recording's own save)"};
            fs::create_directories(path, ec);
        }
        for (const auto& [name, bytes] : recording.files) {
            // Binary mode keeps the bytes exactly as recorded, with no newline translation.
            std::ofstream out(path / name, std::ios::binary);
            out << bytes;
            if (!out) return sr::Error{"replay: cannot write " + (path / name).string()};
        }
        return {};
    }
};

} // namespace

RunSummary RunReplay(const Options& options) {
    RunSummary summary;
    // Marks where the log stands now, so that an error report carries only the lines written
    // since.
    const uint64_t logMark = sr::Log::Written();
    sr::Result<Recording> parsed = LoadRecording(options.replayPath);
    DataFolder data;
    // A failed load passes its error on through `prepared`, so the one check below covers both
    // steps and parsed.Value() can be used after it.
    sr::Result<> prepared = parsed ? data.Prepare(options.dataDir, parsed.Value()) : parsed.GetError();
    if (!prepared) {
        const std::string& problem = prepared.GetError().message;
        sr::Log::Write(problem);
        summary.exitCode = 2;
        summary.report = {{"error", problem}, {"log", sr::Log::LinesSince(logMark)}};
        return summary;
    }
    const Recording& recording = parsed.Value();
    Options o = options;
    o.headless = true;
    o.seed = recording.seed;
    o.scene = recording.scene;
    o.dataDir = data.path.string();
    // The length of the replay comes from recording.frameCount alone, so limits given on the
    // command line are dropped.
    o.frames.reset();
    o.seconds.reset();

    // Declared after `data` and `parsed`, so it is destroyed before the temporary folder is
    // removed and before the recording goes.
    GameSession session(o);
    // Comes before Start, so that questions asked while starting are answered from the recording
    // as well.
    session.Device().AnswerFrom(&recording);
    double wall = 0;
    if (session.Start().empty()) {
        sr::World& world = session.World();
        auto* ui = world.GetSystem<sr::ui::UiSystem>();
        Divergence divergence;
        // A recording of its own (--record with --replay) watches the same reports.
        if (ui && o.recordPath.empty())
            ui->SetRouteWatcher([&](const sr::PointerReport& r) { divergence.Routed(*ui, r); });
        auto start = std::chrono::steady_clock::now();
        // Frames with lines of their own in turn; the others keep the time and screen in force.
        size_t next = 0;
        // With lines at frames 0 and 5, frames 1 to 4 reuse frame 0's time and screen but have no
        // presses and no back key. Until the first frame with lines, the defaults hold: 1/60 s and
        // no screen size.
        RecordedFrame inForce;
        for (long long i = 0; i < recording.frameCount; ++i) {
            // Relies on frame numbers that strictly rise: a repeated or earlier number would never
            // equal `i`, and `next` would stay stuck on it, leaving out all the later frames.
            const bool own = next < recording.frames.size() && recording.frames[next].frame == i;
            if (own) {
                inForce = recording.frames[next++];
            } else {
                inForce.backKey = false;
                inForce.pointers.clear();
            }
            const RecordedFrame& frame = inForce;
            session.BeforeFrame();
            // A width of 0 means that no size has been recorded yet, so the session keeps its own.
            if (frame.screenWidth > 0) {
                session.Device().SetScreenSize(frame.screenWidth, frame.screenHeight);
                if (ui) ui->SetScreenSize(float(frame.screenWidth), float(frame.screenHeight));
            }
            session.Device().SetBackKey(frame.backKey);
            for (const RecordedPointer& p : frame.pointers)
                world.GetInput().PushPointer(p.report);
            // Has to precede session.Frame, so that reports the UI takes during the frame are
            // checked against this frame's list.
            divergence.Frame(i, frame);
            session.Frame(frame.seconds);
            session.AfterFrame();
        }
        // Covers the frame loop only, not loading or starting; it stays 0 when the session could
        // not start.
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The watcher refers to `divergence`, which ends with this block while the session lives
        // on, so it must be taken off here.
        if (ui) ui->SetRouteWatcher({});
        if (!recording.ended) {
            // A run killed or crashed: there is no end to reach, only the frames it wrote.
            sr::Log::Write(
                "replay: the recording stops at line " + std::to_string(recording.lastWholeLine) +
                " (frame " + std::to_string(recording.frameCount) +
                ") without an end line: the recorded run was cut short there, and was replayed up to it");
            summary.report["replay"] = {{"cutShortAtLine", recording.lastWholeLine},
                                        {"frames", recording.frameCount}};
        } else {
            // Compared only for a recording with an end line; one cut short leaves the exit code
            // to the session.
            RecordedEnd end = session.End();
            std::string difference = Difference(recording.end, end);
            if (difference.empty()) {
                sr::Log::Write("replay: the recorded end was reached");
            } else {
                sr::Log::Write("replay: the run ended otherwise: " + difference);
                summary.exitCode = 3;
            }
            summary.report["replay"] = {{"recorded", EndJson(recording.end)},
                                        {"reached", difference.empty()}};
        }
    } else {
        summary.exitCode = session.ExitCode();
    }
    // A 3 from a differing end is kept; otherwise the session's own code counts. Finish then has
    // the last word on the code, and the report is taken after it.
    if (summary.exitCode == 0) summary.exitCode = session.ExitCode();
    summary.exitCode = session.Finish(summary.exitCode);
    nlohmann::json report = session.Report();
    // A run that could not start has nothing of its own to add.
    if (summary.report.is_object()) report.update(summary.report);
    report["wallTime"] = wall;
    summary.report = std::move(report);
    return summary;
}

} // namespace app
