#pragma once
/// What the browser tells and does for the engine, where the desktop asks the system: the
/// network's state, new tabs, the save folder's lock and its copy in the browser's storage.
/// The page's half of each is engine/web/browser.js, which runs before the program starts.
/// Built only for the browser.

#include <string>

namespace sr::web {

/// True while the browser reports a network connection (navigator.onLine, kept up to date by
/// its online and offline events, so asking never waits).
bool Online();
/// Opens the address in a new tab.
void OpenInNewTab(const std::string& url);
/// True when this tab holds the save folder's lock (the Web Locks API, taken before the program
/// started); false when another tab of the game holds it.
bool SaveLockHeld();
/// Copies the files under the home folder (saves, settings, the font's bake) to the browser's
/// storage, where they survive the page. Returns at once; copies asked for while one runs are
/// made after it, as one.
void FlushFiles();
/// The page's address after `?` as it stands (percent-encoded); under node, the program's
/// arguments joined by `&`.
std::string PageQuery();
/// The page's inner size in CSS pixels.
int ViewportWidth();
int ViewportHeight();
/// Hands the page's file at `path` to the player as a download named `name` (under node, to the
/// host's onDownload, when it has one); nothing when the file is not there.
void OfferDownload(const std::string& path, const std::string& name);
/// Tells the page that the first picture is up (it takes its loading cover away).
void FirstFrameShown();
/// Tells the page that the run ended, with its exit code (the tests wait for it).
void RunEnded(int exitCode);

} // namespace sr::web
