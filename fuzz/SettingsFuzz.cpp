// The settings file's text: read, checked, and written back as the game would write it.

#include "app/Settings.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Settings s =
        app::SettingsFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", true);
    if (!s.unreadable) (void)app::SettingsText(s);
    return 0;
}
