/*
 * Writes a run down as lines of text and reads it back. A recording opens with a fixed first line,
 * then the seed, the scene and the data files, then lines that start with a frame number. The
 * writer notes the frame time and screen size only when they change; the parser carries them
 * forward, and Recording::At fills in the frames that have no lines. Open comes first, then Frame
 * at the start of each frame, since the pointer, clock and network lines take their number from
 * it, and End last.
 */
#include "app/Recording.hpp"

#include "engine/core/ParseNumber.hpp"

#include <algorithm>
#include <cctype>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

constexpr const char* kFirstLine = "strandrunner recording 1";
// Applies when files are collected and again when they are read back, so the parser does not
// refuse a file for its size that DataFiles took.
constexpr std::uintmax_t kLargestFile = 1 << 20;
// Files of the data folder a recording may hold (the game keeps two or three).
constexpr size_t kMostFiles = 64;
// The position in this list is the number of the state: Network writes the word at that index and
// the parser turns the word back into the index. A change of order changes what existing
// recordings mean.
constexpr std::array<const char*, 3> kNetwork = {"none", "mobile", "local"};

// With `%g`, 17 significant digits bring a double back exactly and 9 bring back a float.
std::string Number(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

// Hex keeps spaces and line ends out of the line, which the parser splits at white space. The
// bytes are taken as unsigned, since a negative char would index before the table.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool Unhex(const std::string& text, std::string& out) {
    if (text.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        if (!sr::ParseWhole(std::string_view(text).substr(i, 2), v, 16)) return false;
        out += static_cast<char>(v);
    }
    return true;
}

template <class T> bool Parse(const std::string& text, T& out) {
    return sr::ParseWhole(text, out);
}

} // namespace

// The name is one word of a recording line, so it may hold no space. Without slashes or a leading
// dot it also cannot name another folder, `.` or `..`.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

// Looks at the folder itself, not below it. A folder that cannot be opened gives an empty list.
std::vector<std::pair<std::string, std::string>> DataFiles(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // file_size gives the largest possible number when it fails, so a file whose size cannot
        // be read is left out here as well.
        if (!entry.is_regular_file(ec) || !PlainFileName(name) || entry.file_size(ec) > kLargestFile)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The test is on `in`, not on `bytes`: copying an empty file sets the fail bit of `bytes`,
        // and an empty file is to be kept.
        if (in) out.emplace_back(name, bytes.str());
    }
    // The order of a directory listing is not defined; sorting gives the same list for the same
    // files.
    std::sort(out.begin(), out.end());
    return out;
}

// The 64-bit FNV-1a hash; the multiplication is meant to wrap around. The result always has 16
// digits, leading zeros included, so two fingerprints compare as plain strings.
std::string Fingerprint(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Writing.

sr::Result<> RecordingWriter::Open(const std::filesystem::path& file, uint64_t seed, int scene,
                                   const std::vector<std::pair<std::string, std::string>>& files) {
    const sr::Error cannot{"--record: cannot write " + file.string()};
    // A FIFO or a device there would hold the start up or take the run's lines: a file or nothing.
    struct stat info {};
    // A path that does not exist fails `stat` and goes on to be created; an existing regular file
    // is emptied by the open below.
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return sr::Error{"--record: cannot write " + file.string() + ": not a regular file"};
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return cannot;
    Line(kFirstLine);
    Line("seed " + std::to_string(seed));
    Line("scene " + std::to_string(scene));
    for (const auto& [name, bytes] : files)
        Line("file " + name + " " + Hex(bytes));
    // Line only notes a failure in good_, so one check covers all the lines above. They may still
    // sit in the buffer, and a full disk can show first at a later flush.
    if (!good_) return cannot;
    return {};
}

// Does nothing when no file is open, so calls after End are harmless. Once good_ is false, no
// later write sets it back.
void RecordingWriter::Line(const std::string& text) {
    if (!out_.is_open()) return;
    out_ << text << '\n';
    if (!out_) good_ = false;
}

void RecordingWriter::Frame(long long frame, double seconds, int width, int height, bool backKey) {
    frame_ = frame;
    std::string f = std::to_string(frame) + " ";
    // Compared exactly: the smallest change in the frame time is written, so that a replay steps
    // by the same amounts.
    if (seconds != seconds_) {
        seconds_ = seconds;
        Line(f + "seconds " + Number(seconds, 17));
    }
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Line(f + "screen " + std::to_string(width) + " " + std::to_string(height));
    }
    // Holds for this frame alone, so it is written each time and not only on a change.
    if (backKey) Line(f + "back");
    // The frame before this one is whole: it reaches the file now, so a crash loses none of it.
    out_.flush();
    if (!out_) good_ = false;
}

void RecordingWriter::Pointer(const sr::PointerReport& r, const std::string& control) {
    using Phase = sr::PointerReport::Phase;
    // `control` has to be a single word: the parser wants exactly six words on the line. An empty
    // one is written as `-` to keep the count.
    const char* phase = r.phase == Phase::Down ? "down" : r.phase == Phase::Up ? "up" : "move";
    Line(std::to_string(frame_) + " " + phase + " " + std::to_string(r.pointerId) + " " + Number(r.x, 9) +
         " " + Number(r.y, 9) + " " + (control.empty() ? "-" : control));
}

void RecordingWriter::Clock(int64_t ticks) {
    Line(std::to_string(frame_) + " clock " + std::to_string(ticks));
}

void RecordingWriter::Network(int reachability) {
    // Values outside the list go to its nearest end: -1 is written as `none`, 5 as `local`.
    size_t i = static_cast<size_t>(std::clamp(reachability, 0, 2));
    Line(std::to_string(frame_) + " network " + kNetwork[i]);
}

// The `end` line goes before the `saved` lines, because the parser takes `saved` only after it and
// only with the same number. `result` has to be one word and `hero` empty or three, to give the 3
// or 6 words the parser accepts.
void RecordingWriter::End(const RecordedEnd& end) {
    std::string f = std::to_string(end.frames) + " ";
    Line(f + "end " + end.result + (end.hero.empty() ? "" : " " + end.hero));
    for (const auto& [name, hash] : end.files)
        Line(f + "saved " + name + " " + hash);
    out_.flush();
    if (!out_) good_ = false;
    // Closing can still fail on the last bytes, so the stream is asked once more afterwards.
    out_.close();
    if (out_.fail()) good_ = false;
}

// Reading.

sr::Result<Recording> ParseRecording(std::istream& in, const std::string& fileName) {
    Recording rec;
    std::string raw;
    int lineNo = 0;
    // Reads lineNo when it is called, so the message names the line being read at that moment.
    auto fail = [&](const std::string& why) {
        return sr::Error{"recording " + fileName + " line " + std::to_string(lineNo) + ": " + why};
    };
    if (!std::getline(in, raw) || raw != kFirstLine) {
        lineNo = 1;
        return fail("not a recording of this version (the first line is \"" + std::string(kFirstLine) +
                    "\")");
    }
    lineNo = 1;
    // `current` is frame number `frame`, being read; the frames before it are in rec.frames.
    RecordedFrame current;
    long long frame = 0;
    bool body = false;
    bool currentHasLines = false;
    // Closes the current frame and starts frame `to`. The frame time and screen size stay in
    // `current` and so remain in force; the back key and the pointers belong to one frame and are
    // cleared. A frame without lines is not stored.
    auto advance = [&](long long to) {
        if (currentHasLines) rec.frames.push_back(current);
        current.backKey = false;
        current.pointers.clear();
        current.frame = frame = to;
        currentHasLines = false;
    };
    while (std::getline(in, raw)) {
        // A last line without its line end was cut while it was written: the run ends before it.
        if (in.eof()) break;
        ++lineNo;
        // Skipped lines have been counted already, so the numbers in messages match the file.
        if (raw.empty() || raw[0] == '#') continue;
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        if (rec.ended && (w.size() < 2 || w[1] != "saved" || w[0] != std::to_string(rec.end.frames)))
            return fail("text after the end");
        // These lines are taken only before the first frame line. A good one goes on to the next
        // line; whatever falls through is reported as bad. A repeated seed or scene replaces the
        // earlier one.
        if (!body && (w[0] == "seed" || w[0] == "scene" || w[0] == "file")) {
            if (w[0] == "seed" && w.size() == 2 && Parse(w[1], rec.seed)) continue;
            if (w[0] == "scene" && w.size() == 2 && Parse(w[1], rec.scene) && rec.scene >= 0) continue;
            std::string bytes;
            // Two words mean an empty file, for which Hex writes no digits. The length is tested
            // before decoding; two digits stand for one byte, hence twice the limit.
            if (w[0] == "file" && (w.size() == 2 || w.size() == 3) && PlainFileName(w[1]) &&
                (w.size() == 2 || (w[2].size() <= 2 * kLargestFile && Unhex(w[2], bytes)))) {
                if (rec.files.size() >= kMostFiles)
                    return fail("more than " + std::to_string(kMostFiles) + " files");
                rec.files.emplace_back(w[1], bytes);
                continue;
            }
            return fail("bad " + w[0] + " line");
        }
        body = true;
        long long f = 0;
        // Several lines may share a frame, but the numbers never go back. This keeps rec.frames in
        // ascending order, which the search in Recording::At needs.
        if (w.size() < 2 || !Parse(w[0], f) || f < frame) return fail("expected FRAME WHAT");
        if (f > kMostRecordedFrames)
            return fail("frame " + std::to_string(f) + " is past the most a recording holds (" +
                        std::to_string(kMostRecordedFrames) + ")");
        if (f > frame) advance(f);
        currentHasLines = true;
        const std::string& what = w[1];
        if (what == "seconds" && w.size() == 3) {
            double s = 0;
            // NaN would pass both comparisons, since each is false for it, so it has to be caught
            // by isfinite.
            if (!Parse(w[2], s) || !std::isfinite(s) || s < 0 || s > 10) return fail("bad frame time");
            current.seconds = s;
        } else if (what == "screen" && w.size() == 4) {
            if (!Parse(w[2], current.screenWidth) || !Parse(w[3], current.screenHeight) ||
                current.screenWidth < 1 || current.screenHeight < 1 || current.screenWidth > 65536 ||
                current.screenHeight > 65536)
                return fail("bad screen size");
        } else if (what == "back" && w.size() == 2) {
            current.backKey = true;
        } else if ((what == "down" || what == "up" || what == "move") && w.size() == 6) {
            RecordedPointer p;
            using Phase = sr::PointerReport::Phase;
            p.report.phase = what == "down" ? Phase::Down : what == "up" ? Phase::Up : Phase::Move;
            if (!Parse(w[2], p.report.pointerId) || !Parse(w[3], p.report.x) || !Parse(w[4], p.report.y) ||
                !std::isfinite(p.report.x) || !std::isfinite(p.report.y))
                return fail("bad pointer report");
            p.control = w[5] == "-" ? "" : w[5];
            current.pointers.push_back(std::move(p));
        } else if (what == "clock" && w.size() == 3) {
            int64_t ticks = 0;
            if (!Parse(w[2], ticks)) return fail("bad clock");
            // Kept without its frame number: clock readings, like the network states below, form
            // one list in the order they were recorded.
            rec.clock.push_back(ticks);
        } else if (what == "network" && w.size() == 3) {
            auto it = std::find(kNetwork.begin(), kNetwork.end(), w[2]);
            if (it == kNetwork.end()) return fail("bad network state");
            rec.network.push_back(static_cast<int>(it - kNetwork.begin()));
        } else if (what == "end" && (w.size() == 3 || w.size() == 6)) {
            // `end` carries the number of frames run, which is also the number of the first frame
            // that did not run: after frames 0 to 99 it says 100. A press in that frame
            // contradicts it.
            if (!current.pointers.empty() || current.backKey)
                return fail("presses in a frame that did not run");
            rec.ended = true;
            rec.end.frames = f;
            rec.end.result = w[2];
            if (w.size() == 6) rec.end.hero = w[3] + " " + w[4] + " " + w[5];
        } else if (what == "saved" && w.size() == 4 && rec.ended && PlainFileName(w[2])) {
            rec.end.files.emplace_back(w[2], w[3]);
        } else {
            return fail("unknown line");
        }
    }
    if (rec.ended) {
        rec.frameCount = rec.end.frames;
    } else {
        // Cut short: the frames up to the last one named, that one included.
        if (currentHasLines) rec.frames.push_back(current);
        // If frame 41 is the last one named, the count is 42. A recording cut before its first
        // frame line counts 0 frames.
        rec.frameCount = body ? frame + 1 : 0;
        rec.lastWholeLine = lineNo;
    }
    return rec;
}

// Finds the last stored frame at or before `f`. With frames 0, 5 and 9 stored, At(5) returns frame
// 5 whole, while At(7) takes only the time and screen size of frame 5 and has no presses. Before
// the first stored frame the defaults hold.
RecordedFrame Recording::At(long long f) const {
    auto after = std::upper_bound(frames.begin(), frames.end(), f,
                                  [](long long n, const RecordedFrame& r) { return n < r.frame; });
    if (after != frames.begin() && std::prev(after)->frame == f) return *std::prev(after);
    RecordedFrame inForce;
    if (after != frames.begin()) {
        inForce.seconds = std::prev(after)->seconds;
        inForce.screenWidth = std::prev(after)->screenWidth;
        inForce.screenHeight = std::prev(after)->screenHeight;
    }
    inForce.frame = f;
    return inForce;
}

sr::Result<Recording> LoadRecording(const std::filesystem::path& file) {
    const std::string name = file.string();
    // Without blocking, and only a regular file: a FIFO or a device is refused at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return sr::Error{"recording " + name + ": cannot be read"};
    struct stat info {};
    // Asks the open descriptor rather than the path, so the answer is about the file that was
    // opened even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return sr::Error{"recording " + name + ": cannot be read: not a regular file"};
    }
    // Tested before anything is read, so an oversized file costs no parsing.
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestRecording) {
        ::close(fd);
        return sr::Error{"recording " + name + ": " + std::to_string(info.st_size) +
                         " bytes, more than the " + std::to_string(kLargestRecording >> 20) +
                         " MiB a recording may hold"};
    }
    // The stream reads the very file checked, through its descriptor.
    std::ifstream in("/proc/self/fd/" + std::to_string(fd), std::ios::binary);
    ::close(fd);
    // Opening the path under /proc gave the stream a descriptor of its own, so the `close` above
    // does not end its reading.
    if (!in) return sr::Error{"recording " + name + ": cannot be read"};
    return ParseRecording(in, name);
}

} // namespace app
