#include "app/Recording.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cctype>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <system_error>

namespace app {
namespace {

constexpr const char* kFirstLine = "strandrunner recording 1";
constexpr std::uintmax_t kLargestFile = 1 << 20;
// A recording larger than this is not read (an hour of play in the window is about 20 MB).
constexpr std::uintmax_t kLargestRecording = std::uintmax_t{512} << 20;
// Frames a recording may hold: ten hours at 60 frames a second.
constexpr long long kMostFrames = 10LL * 3600 * 60;
constexpr std::array<const char*, 3> kNetwork = {"none", "mobile", "local"};

std::string Number(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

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

template <class T> bool Parse(const std::string& text, T& out) { return sr::ParseWhole(text, out); }

} // namespace

std::string ControlUnder(const sr::ui::UiSystem& ui, const sr::PointerReport& report) {
    const sr::Object* control = report.phase == sr::PointerReport::Phase::Down
                                    ? ui.Raycast({report.x, report.y}).control
                                    : ui.PressedControl(report.pointerId);
    return control ? std::string(control->Name()) : std::string();
}

bool PlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

std::vector<std::pair<std::string, std::string>> DataFiles(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !PlainFileName(name) || entry.file_size(ec) > kLargestFile) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (in) out.emplace_back(name, bytes.str());
    }
    std::sort(out.begin(), out.end());
    return out;
}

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
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return cannot;
    Line(kFirstLine);
    Line("seed " + std::to_string(seed));
    Line("scene " + std::to_string(scene));
    for (const auto& [name, bytes] : files)
        Line("file " + name + " " + Hex(bytes));
    if (!good_) return cannot;
    return {};
}

void RecordingWriter::Line(const std::string& text) {
    if (!out_.is_open()) return;
    out_ << text << '\n';
    if (!out_) good_ = false;
}

void RecordingWriter::Frame(long long frame, double seconds, int width, int height, bool backKey) {
    frame_ = frame;
    std::string f = std::to_string(frame) + " ";
    if (seconds != seconds_) {
        seconds_ = seconds;
        Line(f + "seconds " + Number(seconds, 17));
    }
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Line(f + "screen " + std::to_string(width) + " " + std::to_string(height));
    }
    if (backKey) Line(f + "back");
    // A second of frames at a time reaches the disk, so a crash loses little of the run.
    if (frame % 60 == 0) out_.flush();
}

void RecordingWriter::Pointer(const sr::PointerReport& r, const std::string& control) {
    using Phase = sr::PointerReport::Phase;
    const char* phase = r.phase == Phase::Down ? "down" : r.phase == Phase::Up ? "up" : "move";
    Line(std::to_string(frame_) + " " + phase + " " + std::to_string(r.pointerId) + " " + Number(r.x, 9) + " " +
         Number(r.y, 9) + " " + (control.empty() ? "-" : control));
}

void RecordingWriter::Clock(int64_t ticks) {
    Line(std::to_string(frame_) + " clock " + std::to_string(ticks));
}

void RecordingWriter::Network(int reachability) {
    size_t i = static_cast<size_t>(std::clamp(reachability, 0, 2));
    Line(std::to_string(frame_) + " network " + kNetwork[i]);
}

void RecordingWriter::End(const RecordedEnd& end) {
    std::string f = std::to_string(end.frames) + " ";
    Line(f + "end " + end.result + (end.hero.empty() ? "" : " " + end.hero));
    for (const auto& [name, hash] : end.files)
        Line(f + "saved " + name + " " + hash);
    out_.flush();
    if (!out_) good_ = false;
}

// Reading.

sr::Result<Recording> ParseRecording(std::istream& in, const std::string& fileName) {
    Recording rec;
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        return sr::Error{"recording " + fileName + " line " + std::to_string(lineNo) + ": " + why};
    };
    if (!std::getline(in, raw) || raw != kFirstLine) {
        lineNo = 1;
        return fail("not a recording of this version (the first line is \"" + std::string(kFirstLine) + "\")");
    }
    lineNo = 1;
    // `current` is frame number `frame`; the frames before it are complete in rec.frames.
    RecordedFrame current;
    long long frame = 0;
    bool body = false;
    auto advance = [&](long long to) {
        rec.frames.push_back(current);
        current.backKey = false;
        current.pointers.clear();
        // Frames without lines of their own keep the frame time and screen in force.
        while (static_cast<long long>(rec.frames.size()) < to)
            rec.frames.push_back(current);
        frame = to;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (raw.empty() || raw[0] == '#') continue;
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        if (rec.ended && (w.size() < 2 || w[1] != "saved")) return fail("text after the end");
        if (!body && (w[0] == "seed" || w[0] == "scene" || w[0] == "file")) {
            if (w[0] == "seed" && w.size() == 2 && Parse(w[1], rec.seed)) continue;
            if (w[0] == "scene" && w.size() == 2 && Parse(w[1], rec.scene) && rec.scene >= 0) continue;
            std::string bytes;
            if (w[0] == "file" && (w.size() == 2 || w.size() == 3) && PlainFileName(w[1]) &&
                (w.size() == 2 || (w[2].size() <= 2 * kLargestFile && Unhex(w[2], bytes)))) {
                rec.files.emplace_back(w[1], bytes);
                continue;
            }
            return fail("bad " + w[0] + " line");
        }
        body = true;
        long long f = 0;
        if (w.size() < 2 || !Parse(w[0], f) || f < frame || f > kMostFrames) return fail("expected FRAME WHAT");
        if (f > frame) advance(f);
        const std::string& what = w[1];
        if (what == "seconds" && w.size() == 3) {
            double s = 0;
            if (!Parse(w[2], s) || !std::isfinite(s) || s < 0 || s > 10) return fail("bad frame time");
            current.seconds = s;
        } else if (what == "screen" && w.size() == 4) {
            if (!Parse(w[2], current.screenWidth) || !Parse(w[3], current.screenHeight) || current.screenWidth < 1 ||
                current.screenHeight < 1 || current.screenWidth > 65536 || current.screenHeight > 65536)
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
            rec.clock.push_back(ticks);
        } else if (what == "network" && w.size() == 3) {
            auto it = std::find(kNetwork.begin(), kNetwork.end(), w[2]);
            if (it == kNetwork.end()) return fail("bad network state");
            rec.network.push_back(static_cast<int>(it - kNetwork.begin()));
        } else if (what == "end" && (w.size() == 3 || w.size() == 6)) {
            if (!current.pointers.empty() || current.backKey) return fail("presses in a frame that did not run");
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
    if (!rec.ended) return fail("the recording has no end line (the run did not finish writing it)");
    return rec;
}

sr::Result<Recording> LoadRecording(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return sr::Error{"recording " + file.string() + ": cannot be read"};
    if (size > kLargestRecording)
        return sr::Error{"recording " + file.string() + ": larger than the largest recording read"};
    return ParseRecording(in, file.string());
}

} // namespace app
