/*
 * Turns the words of the command line into an Options value, driven by a single table that also
 * produces the help text. ParseCommandLine finds the table entry for a word, works out whether a
 * value belongs to it, and hands that value to the entry's function, which checks it and stores
 * it. An empty string means success throughout; the first error text ends the parse. Conflicts
 * between options are judged only after all words are read, so their order on the line does not
 * matter. A new option needs a table entry and a member in Options to receive it.
 */
#include "app/CommandLine.hpp"

#include "engine/core/ParseNumber.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

template <class T> bool ParseNumber(const std::string& text, T& out) {
    return sr::ParseWhole(text, out);
}

// Shared by the options that name a file. `--report=` arrives here with an empty value and is
// refused, because an empty path in Options means the option was not given.
std::string FileName(const char* option, const std::string& value, std::string& out) {
    if (value.empty()) return std::string(option) + ": empty file name";
    out = value;
    return std::string();
}

// One row of the table. A null `value` makes the option a flag, whose `apply` is called with an
// empty string; otherwise `value` is the placeholder shown in the help and in the missing-value
// error.
struct OptionSpec {
    const char* name;
    const char* value; // nullptr: a flag
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply; // returns an error or ""
    bool optional = false; // the value may be left out; then only a word not starting "--" is taken
};

// Built once on first use and constant from then on, so the parser may keep pointers to its
// entries.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this list and exit",
         [](Options& o, const std::string&) {
             // Only notes the wish; parsing goes on, so a bad option later on the line is still
             // reported as an error.
             o.help = true;
             return std::string();
         }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
        {"--headless", nullptr,
         "no window and no sound; frames advance at a fixed 1/60 s as fast as possible",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--scene", "N", "first scene: 0 main menu, 1 level, 2 arcade (default 0)",
         [](Options& o, const std::string& v) {
             // The number is written into the options before its sign is tested, so after `--scene
             // -1` the refused value is still there. Callers have to look at the error before they
             // use the options.
             return ParseNumber(v, o.scene) && o.scene >= 0 ? std::string()
                                                            : "--scene: not a scene number: " + v;
         }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // Parsed into a local first, so `frames` stays unset on bad input. 0 is accepted and
             // makes the desktop run end before its first frame.
             if (!ParseNumber(v, n) || n < 0) return "--frames: not a frame count: " + v;
             o.frames = n;
             return std::string();
         }},
        {"--seconds", "S", "stop after S seconds of real time (headless: of simulated real time)",
         [](Options& o, const std::string& v) {
             double s = 0;
             // The finite test is needed besides the sign test: NaN compares false with
             // everything, and infinity is not below 0, so both would pass `s < 0`.
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) return "--seconds: not a duration: " + v;
             o.seconds = s;
             return std::string();
         }},
        {"--seed", "N", "seed of the random source (default 1)",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.seed) ? std::string() : "--seed: not a seed: " + v;
         }},
        {"--data-dir", "DIR",
         "folder of the save file (default $XDG_DATA_HOME/strandrunner or ~/.local/share/strandrunner; "
         "with no HOME, ./strandrunner-data)",
         [](Options& o, const std::string& v) {
             // An empty dataDir stands for the user's own data folder, so an explicitly empty name
             // is refused instead of quietly selecting the default.
             if (v.empty()) return std::string("--data-dir: empty folder name");
             o.dataDir = v;
             return std::string();
         }},
        {"--report", "FILE", "write a JSON summary of the run at exit",
         [](Options& o, const std::string& v) { return FileName("--report", v, o.reportPath); }},
        {"--script", "FILE",
         "timed control presses and releases, one a line: SECONDS press|release|click|wait CONTROL",
         [](Options& o, const std::string& v) { return FileName("--script", v, o.scriptPath); }},
        {"--trace", "FILE", "write one JSON line per game event",
         [](Options& o, const std::string& v) { return FileName("--trace", v, o.tracePath); }},
        {"--record", "FILE",
         "write every press and release of the run, with its frame and the frame times, for --replay",
         [](Options& o, const std::string& v) { return FileName("--record", v, o.recordPath); }},
        {"--replay", "FILE",
         "play a recording back without a window, at its frame times, to the end it recorded (exit 3 "
         "when it ends otherwise)",
         [](Options& o, const std::string& v) { return FileName("--replay", v, o.replayPath); }},
        {"--autoplay", "[expert|novice|person]",
         "a bot plays, pressing the on-screen controls (seeded by --seed): the expert (the default) "
         "sees every hazard in time; the novice has a person's reaction time and aim; the person "
         "reacts 0.3 s after each cue and kicks as the lesson teaches",
         [](Options& o, const std::string& v) {
             // An empty value is allowed and means the expert, who has no flag of his own: he is
             // autoplay with both `novice` and `person` false.
             if (!v.empty() && v != "expert" && v != "novice" && v != "person")
                 return "--autoplay: not a player: " + v;
             o.autoplay = true;
             // Both flags are assigned each time, not just set, so a repeated option replaces the
             // earlier choice: `--autoplay novice --autoplay person` leaves only `person` true.
             o.novice = v == "novice";
             o.person = v == "person";
             return std::string();
         },
         /*optional=*/true},
        {"--stop-at-stage-end", nullptr, "end the run when the first stage ends (finished or failed)",
         [](Options& o, const std::string&) {
             o.stopAtStageEnd = true;
             return std::string();
         }},
        {"--measure-view", nullptr,
         "add to the report how well the picture shows the swing (stuck points, catch bands, the hero, "
         "the bomber)",
         [](Options& o, const std::string&) {
             o.measureView = true;
             return std::string();
         }},
        {"--show-catch-bands", nullptr, "draw the catch boxes of the buildings, see-through (for pictures)",
         [](Options& o, const std::string&) {
             o.showCatchBands = true;
             return std::string();
         }},
        {"--window", "WxH",
         "size of the game window (default: as the player left it, or 1280x720); headless: the screen "
         "the run lays its screens out for (default 1920x1080)",
         [](Options& o, const std::string& v) {
             int w = 0, h = 0;
             auto x = v.find('x');
             // Splits at the first x, so 1280x720 gives 1280 and 720. The test for a missing x
             // must stay first, since the substr calls after it need a real position. Each side
             // has to lie within 64 to 16384, both ends included.
             if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                 !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                 return "--window: not a size WxH: " + v;
             o.windowWidth = w;
             o.windowHeight = h;
             // Tells the window code that the size was asked for; the numbers alone could not, as
             // 1280x720 is also the default.
             o.windowGiven = true;
             return std::string();
         }},
        {"--render-scale", "S",
         "share of the window's width and height the 3D picture is drawn at, 0.5 to 1 (default 1); "
         "lower still on its own while frames run late",
         [](Options& o, const std::string& v) {
             float s = 0;
             // Written as a negated range so that NaN, which fails both comparisons, is refused;
             // testing `s < 0.5f || s > 1.0f` would let it through.
             if (!ParseNumber(v, s) || !(s >= 0.5f && s <= 1.0f))
                 return "--render-scale: not between 0.5 and 1: " + v;
             o.renderScale = s;
             o.renderScaleGiven = true;
             return std::string();
         }},
        {"--fixed-render-scale", nullptr, "keep the 3D picture at --render-scale, never lower on its own",
         [](Options& o, const std::string&) {
             o.fixedRenderScale = true;
             return std::string();
         }},
        {"--fps", "N",
         "frames a second the window keeps to (default: the game's own, 60); 0 for no limit (to measure "
         "what the machine can draw)",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 0 || n > 1000)
                 return "--fps: not a frame rate from 0 to 1000: " + v;
             // Stored in an optional because 0 has a meaning of its own: the desktop run then does
             // not wait between frames, while an unset value follows the device's target rate.
             o.fps = n;
             return std::string();
         }},
        {"--fullscreen", nullptr, "open the window at the desktop's resolution",
         [](Options& o, const std::string&) {
             o.fullscreen = true;
             // Asking for fullscreen also overrides the remembered window, just as `--window`
             // does.
             o.windowGiven = true;
             return std::string();
         }},
        {"--screenshot", "FILE", "write a PNG of the picture (at the time --at gives)",
         [](Options& o, const std::string& v) { return FileName("--screenshot", v, o.screenshotPath); }},
        {"--at", "SECONDS", "when --screenshot takes its picture, in seconds of real time (default 0)",
         [](Options& o, const std::string& v) {
             double s = 0;
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) return "--at: not a time: " + v;
             o.screenshotAt = s;
             return std::string();
         }},
        {"--after", "EVENT",
         "--at counts from the first game event of this name, as --trace writes it (\"bomb thrown\")",
         [](Options& o, const std::string& v) {
             // An empty screenshotAfter is the state without `--after`, so an empty name is
             // refused rather than ignored.
             if (v.empty()) return std::string("--after: empty event name");
             o.screenshotAfter = v;
             return std::string();
         }},
    };
    return specs;
}

} // namespace

// Expects the words without the program's name, because a word that matches no option is an error.
// On an error, the options hold whatever was applied up to that point.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string inlineValue;
        bool hasInline = false;
        // Only words starting with `--` are split, and only at their first equals sign, so
        // `--report=a=b.json` yields the value `a=b.json`.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : Specs())
            if (arg == s.name) spec = &s;
        if (!spec) {
            // Quotes the word as typed, including a part after an equals sign that was already cut
            // from `arg`.
            r.error = "unknown option: " + args[i];
            return r;
        }
        std::string value;
        if (spec->value) {
            // An inline value wins and leaves the next word alone. It is also the only way to give
            // an optional value that starts with `--`.
            if (hasInline) {
                value = inlineValue;
            } else if (spec->optional) {
                // `--autoplay novice` consumes both words, while in `--autoplay --seed 3` the next
                // word is left for the following round and the value stays empty.
                if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
            } else if (i + 1 < args.size()) {
                // A required value is taken whatever it looks like, so `--scene -1` reaches the
                // range check of its own option, and `--report --trace` names a file `--trace`.
                value = args[++i];
            } else {
                r.error = std::string(spec->name) + ": missing value " + spec->value;
                return r;
            }
        } else if (hasInline) {
            // Refuses forms such as `--headless=0`, which would otherwise switch the flag on.
            r.error = std::string(spec->name) + ": takes no value";
            return r;
        }
        // Options are applied in the order given, so when one that takes a number or a file name
        // is repeated, the last value stands.
        if (std::string e = spec->apply(r.options, value); !e.empty()) {
            r.error = e;
            return r;
        }
    }
    // A recording supplies the input by itself, so other sources of presses are refused. The
    // checks are chained, so a line that breaks both rules reports only this one.
    if (!r.options.replayPath.empty() && (r.options.autoplay || !r.options.scriptPath.empty()))
        r.error = "--replay: the recording plays alone, without --autoplay or --script";
    else if (r.options.headless && !r.options.screenshotPath.empty())
        r.error = "--screenshot: a headless run draws no picture; leave out --headless (on a machine "
                  "without a display, run the game on a virtual one such as xvfb-run)";
    return r;
}

std::string HelpText() {
    // The `save` forms are written out by hand because they are not in the option table.
    std::string out =
        "usage: strandrunner [options]\n"
        "       strandrunner save show [--data-dir DIR]              the save file as one JSON object\n"
        "       strandrunner save edit FIELD=VALUE... [--data-dir DIR] set members (VALUE as save show "
        "prints it)\n"
        "\noptions:\n";
    for (const auto& s : Specs()) {
        std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // Pads short entries so that the help texts line up: `--scene N` takes 11 characters with
        // its indent and is filled to 22. The length test is essential, since resize would cut a
        // longer entry such as the 35 characters of `--autoplay` and its choices; those simply
        // push their help text to the right.
        if (left.size() < 22) left.resize(22, ' ');
        out += left + " " + s.help + "\n";
    }
    return out;
}

} // namespace app
