// Draws the UI's sprite atlas when the game is built and writes its texels as a C++ source that
// defines sr::uidraw::BuiltSpriteTexels() (engine/render/ui/BuiltSprites.hpp).
//
//   bake_sprites OUTPUT.cpp

#include "engine/render/ui/SpriteAtlas.hpp"
#include "tools/BytesSource.hpp"

#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_sprites OUTPUT.cpp\n");
        return 2;
    }
    const sr::uidraw::SpriteAtlas atlas = sr::uidraw::SpriteAtlas::Generate();
    const auto& texels = atlas.Texels();
    std::ostringstream out;
    out << "// Made by tools/bake_sprites.cpp when the game is built; not edited by hand.\n"
           "#include \"engine/render/ui/BuiltSprites.hpp\"\n\n"
           "namespace {\n"
           "alignas(16) const char kTexels[] =\n";
    tools::WriteLiteral(out, {reinterpret_cast<const char*>(texels.data()), texels.size()});
    out << "    ;\n"
           "} // namespace\n\n"
           "std::span<const uint8_t> sr::uidraw::BuiltSpriteTexels() {\n"
           "    return {reinterpret_cast<const uint8_t*>(kTexels), "
        << texels.size() << "};\n}\n";
    return tools::ReplaceFile(argv[1], out.str()) ? 0 : 1;
}
