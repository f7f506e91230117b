// Bakes the UI font found on the building machine when the game is built and writes the bake, as
// a cache file holds it, into a C++ source that defines sr::uidraw::BuiltFont()
// (engine/render/ui/BuiltFont.hpp). With no font found, the source defines an empty one.
//
//   bake_font OUTPUT.cpp

#include "engine/render/ui/BuiltFont.hpp"
#include "engine/render/ui/Font.hpp"
#include "tools/BytesSource.hpp"

#include <sstream>
#include <unistd.h>

// This tool bakes the font itself: it has no bake of its own build to start from.
sr::uidraw::BuiltFontFields sr::uidraw::BuiltFont() {
    return {};
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_font OUTPUT.cpp\n");
        return 2;
    }
    // The font's own cache code bakes and stores it; the stored file is what goes in.
    std::string name, stored;
    if (const auto font = sr::uidraw::Font::FindUiFont()) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("strandrunner-font-bake-" + std::to_string(getpid()));
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (const auto loaded = sr::uidraw::Font::Load(font.Value(), folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
                std::ifstream in(entry.path(), std::ios::binary);
                name = entry.path().filename().string();
                stored.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        else
            std::fprintf(stderr, "bake_font: %s; the game bakes its font at start\n",
                         loaded.GetError().message.c_str());
        std::filesystem::remove_all(folder, ec);
    } else {
        std::fprintf(stderr, "bake_font: no UI font on this machine; the game bakes its font at start\n");
    }
    std::ostringstream out;
    out << "// Made by tools/bake_font.cpp when the game is built; not edited by hand.\n"
           "#include \"engine/render/ui/BuiltFont.hpp\"\n\n"
           "namespace {\n"
           "alignas(16) const char kStored[] =\n";
    tools::WriteLiteral(out, stored);
    out << "    ;\n"
           "} // namespace\n\n"
           "sr::uidraw::BuiltFontFields sr::uidraw::BuiltFont() {\n"
           "    return {\""
        << name << "\", {kStored, " << stored.size() << "}};\n}\n";
    return tools::ReplaceFile(argv[1], out.str()) ? 0 : 1;
}
