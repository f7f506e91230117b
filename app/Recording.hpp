#pragma once
/// A recorded run (--record FILE) and its reading for --replay FILE: everything from outside the
/// game that a run depends on, frame by frame, as lines of text (docs/recording.md): the seed and
/// the first scene, the files of the data folder at the start, each frame's length, the screen's
/// size, every press, move and release that reached the on-screen controls (from the mouse,
/// fingers, keys, gamepads, a script or the bot), the back key, the clock and network answers
/// the game asked for, and how the run ended.

#include "engine/core/Result.hpp"
#include "engine/input/Input.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sr::ui {
class UiSystem;
}

namespace app {

/// The name of the control a report reaches now (the one under a Down, the one its pointer holds
/// for a Move or an Up), or "" when none.
std::string ControlUnder(const sr::ui::UiSystem& ui, const sr::PointerReport& report);

/// One pointer report as the UI took it, with the control it reached ("-": none).
struct RecordedPointer {
    sr::PointerReport report;
    std::string control;
};

/// How a run ended, as the recording's last lines say and a replay checks.
struct RecordedEnd {
    long long frames = 0;
    std::string result = "running";
    /// The hero's position in metres, rounded to the centimetre; empty when there was no hero.
    std::string hero;
    /// Each file of the data folder at the end: name and a hash of its bytes.
    std::vector<std::pair<std::string, std::string>> files;
    bool operator==(const RecordedEnd&) const = default;
};

/// A frame that has lines of its own, with the frame time and screen in force from it on.
struct RecordedFrame {
    long long frame = 0;
    double seconds = 1.0 / 60.0;
    int screenWidth = 0, screenHeight = 0;
    bool backKey = false;
    std::vector<RecordedPointer> pointers;
};

struct Recording {
    uint64_t seed = 1;
    int scene = 0;
    /// The data folder's files at the start: name and bytes.
    std::vector<std::pair<std::string, std::string>> files;
    /// Only the frames that have lines, in order: a frame's number is never a count of things
    /// held, so memory follows what the file holds.
    std::vector<RecordedFrame> frames;
    /// Frames the replay runs: up to the end line, or, for a recording cut short, to the last
    /// frame it names.
    long long frameCount = 0;
    /// The clock's answers (ticks) and the network's, in the order the game asked.
    std::vector<int64_t> clock;
    std::vector<int> network;
    RecordedEnd end;
    bool ended = false;
    /// Without an end line (the run was killed or crashed): the last whole line read.
    int lastWholeLine = 0;

    /// Frame `frame` as the replay runs it: its own lines, or none with the time and screen in
    /// force (from the nearest earlier frame with lines).
    RecordedFrame At(long long frame) const;
};

/// What a recording may hold, each far above a real one: an hour of play in the window is about
/// 20 MB and 216,000 frames.
inline constexpr std::uintmax_t kLargestRecording = std::uintmax_t{64} << 20;
inline constexpr long long kMostRecordedFrames = 3LL * 3600 * 60;

/// The recording, or "recording FILE line N: ..." for the first bad line. A recording without an
/// end line (a run killed or crashed while it wrote) is read up to its last whole line.
sr::Result<Recording> ParseRecording(std::istream& in, const std::string& fileName);
/// Reads a regular file only (opened without blocking), of at most kLargestRecording bytes.
sr::Result<Recording> LoadRecording(const std::filesystem::path& file);

/// A file name the data folder may hold in a recording: letters, digits, '.', '-', '_', not
/// starting with a dot.
bool PlainFileName(const std::string& name);
/// The files directly in `folder` a recording keeps (plain names, at most 1 MiB each).
std::vector<std::pair<std::string, std::string>> DataFiles(const std::filesystem::path& folder);
/// 64-bit FNV-1a of the bytes, as 16 hex digits.
std::string Fingerprint(const std::string& bytes);

/// Writes a recording as the run goes; each frame's lines reach the file before the next frame
/// runs, so a run killed or crashed leaves a recording that replays to its last whole line.
class RecordingWriter {
public:
    /// Fails when the file cannot be written.
    sr::Result<> Open(const std::filesystem::path& file, uint64_t seed, int scene,
                      const std::vector<std::pair<std::string, std::string>>& files);
    bool IsOpen() const { return out_.is_open(); }

    /// Before frame `frame`: its length, the screen's size and the back key (lines only for changes).
    void Frame(long long frame, double seconds, int width, int height, bool backKey);
    void Pointer(const sr::PointerReport& report, const std::string& control);
    void Clock(int64_t ticks);
    void Network(int reachability);
    void End(const RecordedEnd& end);
    /// False once a write has failed.
    bool Good() const { return good_; }

private:
    void Line(const std::string& text);
    std::ofstream out_;
    long long frame_ = 0;
    double seconds_ = -1;
    int width_ = -1, height_ = -1;
    bool good_ = true;
};

} // namespace app
