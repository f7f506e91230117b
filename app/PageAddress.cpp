/*
 * Turns the query of a page's address into options. The query is cut at each `&`, the pieces are
 * percent-decoded and given their `--`, and a filter for what a page can do goes over the words
 * before ParseCommandLine sees them. The filter takes `report` out, gives `record` and `trace`
 * fixed files and refuses the other options listed as naming files. The first error ends the work
 * and comes back in `parsed.error`.
 */
#include "app/PageAddress.hpp"

#include <array>

namespace app {
namespace {

// Options that read or write a file of the player's: there is none in a page.
constexpr std::array kFileOptions = {"--data-dir", "--report", "--script", "--replay", "--screenshot"};

// Written into the page's own files and handed out at the end: the option, its file, its name.
struct PageFile {
    const char* option;
    const char* file;
    const char* downloadName;
};
constexpr std::array kPageFiles = {PageFile{"--record", kPageRecording, "strandrunner.rec"},
                                   PageFile{"--trace", kPageTrace, "strandrunner-trace.jsonl"}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Decode(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must still follow: `%4` at the end of a word fails, `%41` gives `A`.
            if (i + 2 >= text.size()) return false;
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return true;
}

} // namespace

bool QueryToArguments(const std::string& query, std::vector<std::string>& args, std::string& error) {
    args.clear();
    size_t from = 0;
    // With `<=` an empty query still makes one pass, whose empty word is skipped; after the last
    // piece `from` is past the size and the loop ends.
    while (from <= query.size()) {
        size_t to = query.find('&', from);
        if (to == std::string::npos) to = query.size();
        std::string word;
        // Decoding comes after the cut, so `%26` puts an `&` inside a word instead of ending it.
        if (!Decode(query.substr(from, to - from), word)) {
            error = "the address has a bad %-escape in: " + query.substr(from, to - from);
            return false;
        }
        if (!word.empty()) args.push_back("--" + word);
        from = to + 1;
    }
    return true;
}

PageOptions ParsePageQuery(const std::string& query) {
    PageOptions page;
    std::vector<std::string> args;
    if (!QueryToArguments(query, args, page.parsed.error)) return page;
    std::vector<std::string> kept;
    for (const std::string& arg : args) {
        // Without an `=` the name is the whole word, so `arg != name` below means a value was
        // given, even an empty one as in `report=`.
        const std::string name = arg.substr(0, arg.find('='));
        // Has to come before the kFileOptions loop, which would refuse it.
        if (name == "--report") {
            if (arg != name) {
                page.parsed.error = "report: takes no value (the report goes to the console)";
                return page;
            }
            page.reportToConsole = true;
            continue;
        }
        // A `continue` in the loop over kPageFiles moves only that loop on; the flag carries the
        // match out to the loop over the words.
        bool pageFile = false;
        for (const PageFile& f : kPageFiles) {
            if (name != f.option) continue;
            if (arg != name) {
                page.parsed.error =
                    std::string(f.option + 2) + ": takes no value (the page downloads it at the end)";
                return page;
            }
            kept.push_back(name + "=" + f.file);
            page.downloads.emplace_back(f.file, f.downloadName);
            pageFile = true;
        }
        if (pageFile) continue;
        for (const char* option : kFileOptions)
            if (name == option) {
                page.parsed.error =
                    std::string(option + 2) + ": names a file, which a page cannot read or write";
                return page;
            }
        kept.push_back(arg);
    }
    page.parsed = ParseCommandLine(kept);
    return page;
}

} // namespace app
