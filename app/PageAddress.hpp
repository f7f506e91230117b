#pragma once
/// The browser build's command line: the words of the page's address after `?`.
/// `index.html?autoplay&scene=1&seconds=20` runs as `--autoplay --scene=1 --seconds=20`, each
/// word checked by the command line's own parser. Options that name files are refused: a page
/// has no files of its player's to read or write. `report` writes the report to the console;
/// `record` and `trace` write theirs into the page's own files, which the page hands to the
/// player as downloads when the run ends.

#include "app/CommandLine.hpp"

#include <string>
#include <utility>
#include <vector>

namespace app {

struct PageOptions {
    ParseResult parsed;
    /// `report`: the report goes to the console as one line, "report " and the JSON.
    bool reportToConsole = false;
    /// What the page hands out at the end: each file the run wrote and the name it downloads as.
    std::vector<std::pair<std::string, std::string>> downloads;
};

/// Where a page's run writes its recording and its trace, and the names they download as.
inline constexpr const char* kPageRecording = "/tmp/strandrunner.rec";
inline constexpr const char* kPageTrace = "/tmp/strandrunner-trace.jsonl";

/// The address's query (without `?`, percent-encoded, `+` for a space) as options.
PageOptions ParsePageQuery(const std::string& query);

/// The command line's words for a query: `key` becomes `--key`, `key=value` `--key=value`.
/// Empty words (`a&&b`) are skipped. False with `error` set for a word that cannot be decoded.
bool QueryToArguments(const std::string& query, std::vector<std::string>& args, std::string& error);

} // namespace app
