// The recording reader on hostile text: it must refuse or read, in memory that follows the
// text's size however late the frames it names.

#include "app/Recording.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    sr::Result<app::Recording> read = app::ParseRecording(in, "fuzz.rec");
    if (read) {
        const app::Recording& r = read.Value();
        if (r.frames.size() > size) __builtin_trap(); // a frame held for each line at most
        for (const app::RecordedFrame& f : r.frames)
            if (f.frame >= r.frameCount && r.ended) __builtin_trap();
        if (r.frameCount > 0) (void)r.At(r.frameCount - 1);
    }
    return 0;
}
