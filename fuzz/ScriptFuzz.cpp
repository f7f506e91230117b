// The script parser on hostile text.

#include "app/Script.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > app::kMaxScriptBytes) return 0; // larger files are refused unread
    sr::Result<std::vector<app::ScriptStep>> steps =
        app::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (steps)
        for (size_t i = 1; i < steps.Value().size(); ++i)
            if (steps.Value()[i].seconds < steps.Value()[i - 1].seconds) __builtin_trap();
    return 0;
}
