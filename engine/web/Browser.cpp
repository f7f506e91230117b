/*
 * Bridges the engine to the page's JavaScript: each sr::web function forwards to one EM_JS body,
 * which calls Module.sr or the browser itself. Strings go in as UTF-8 pointers that the body
 * decodes before it returns; text comes back in heap memory that the C++ side frees. Module.sr has
 * to exist before the first call that uses it.
 */
#include "engine/web/Browser.hpp"

#include <emscripten.h>

#include <cstdlib>

// The page's half lives in browser.js, as Module.sr.
// The bodies are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(int, sr_web_online, (), { return Module.sr.online ? 1 : 0; });
EM_JS(void, sr_web_open, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(int, sr_web_lock_held, (), { return Module.sr.saveLockHeld ? 1 : 0; });
EM_JS(void, sr_web_flush, (), { Module.sr.flush(); });
// The size counts UTF-8 bytes plus the terminator, not JavaScript characters: "é" has length 1 but
// needs 3 bytes. The caller owns the block.
EM_JS(char*, sr_web_query, (), {
    const text = Module.sr.query();
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// Where there is no window object, the size falls back to 1280 by 720.
EM_JS(int, sr_web_viewport_width, (), { return typeof window === "undefined" ? 1280 : window.innerWidth; });
EM_JS(int, sr_web_viewport_height, (), { return typeof window === "undefined" ? 720 : window.innerHeight; });
EM_JS(void, sr_web_first_frame, (), { Module.sr.firstFrame(); });
EM_JS(void, sr_web_download, (const char* path, const char* name), { Module.sr.download(UTF8ToString(path), UTF8ToString(name)); });
EM_JS(void, sr_web_run_ended, (int code), { Module.sr.ended(code); });
// clang-format on

namespace sr::web {

bool Online() {
    return sr_web_online() != 0;
}
void OpenInNewTab(const std::string& url) {
    sr_web_open(url.c_str());
}
bool SaveLockHeld() {
    return sr_web_lock_held() != 0;
}
void FlushFiles() {
    sr_web_flush();
}

std::string PageQuery() {
    char* words = sr_web_query();
    std::string out = words ? words : "";
    // Releases the block from _malloc once out holds its own copy.
    std::free(words);
    return out;
}

int ViewportWidth() {
    return sr_web_viewport_width();
}
int ViewportHeight() {
    return sr_web_viewport_height();
}
void OfferDownload(const std::string& path, const std::string& name) {
    sr_web_download(path.c_str(), name.c_str());
}
void FirstFrameShown() {
    sr_web_first_frame();
}
void RunEnded(int exitCode) {
    sr_web_run_ended(exitCode);
}

} // namespace sr::web
