#pragma once
/// --replay FILE: a recording (--record) played back without a window, frame by frame at its
/// recorded frame times, with its presses, back key, screen size, clock and network answers, from
/// the data folder's files as they were when it began. A run that depends on nothing else ends
/// where the recorded one did: the same result, the hero in the same place, the same save file,
/// the same trace.
///
/// The data folder is a new temporary one (removed at the end) unless --data-dir names one; that
/// one must be empty or not exist yet, so a replay never writes over a player's save.
///
/// Exit codes: 0 the replay reached the recorded end; 2 the recording cannot be read (the log
/// says which line) or the data folder is not empty; 3 the replay ended otherwise than the
/// recording (the log says how, and where a press first reached another control). The report is
/// the headless runner's, with "replay" telling the recorded end and whether it was reached.

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"

namespace app {

RunSummary RunReplay(const Options& options);

} // namespace app
