// The font's stored bake: read back as it was made, named after the font's bytes, and ignored
// (then made and stored anew) when the file is damaged.
#include "engine/render/ui/FontCache.hpp"
#include "engine/render/ui/BuiltFont.hpp"
#include "engine/render/ui/Font.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sr::uidraw;
namespace fs = std::filesystem;

namespace {

using sr::test::TempFolder;

// Compares atlas size, texels, metrics and a sample of glyphs. The ASSERT inside needs a void
// function and leaves only this helper, so the calling test goes on after it.
void ExpectSameBake(const Font& a, const Font& b) {
    EXPECT_EQ(a.AtlasWidth(), b.AtlasWidth());
    EXPECT_EQ(a.AtlasHeight(), b.AtlasHeight());
    EXPECT_TRUE(a.AtlasTexels() == b.AtlasTexels());
    EXPECT_EQ(a.GlyphCount(), b.GlyphCount());
    EXPECT_EQ(a.Ascent(), b.Ascent());
    // A capital, a letter with a descender, a space that has no ink, a character beyond ASCII and
    // the replacement character.
    for (char32_t c : {U'A', U'g', U' ', U'\u20AC', U'\uFFFD'}) {
        const Glyph* x = a.Find(c);
        const Glyph* y = b.Find(c);
        // A glyph may be missing, but then from both fonts; such a character is skipped.
        ASSERT_EQ(x == nullptr, y == nullptr);
        if (!x) continue;
        EXPECT_EQ(x->advance, y->advance);
        EXPECT_EQ(x->uv, y->uv);
        EXPECT_EQ(x->x0, y->x0);
        EXPECT_EQ(x->y1, y->y1);
        EXPECT_EQ(x->visible, y->visible);
    }
    EXPECT_EQ(a.Kerning(a.Get(U'A'), a.Get(U'V')), b.Kerning(b.Get(U'A'), b.Get(U'V')));
}

TEST(FontCache, ASecondLoadReadsTheStoredBakeAndADamagedOneIsMadeAgain) {
    const auto found = Font::FindUiFont();
    if (!found) GTEST_SKIP() << "no UI font on this machine: " << found.GetError().message;
    const fs::path& path = found.Value();
    TempFolder cache;
    // The reference bake: no cache folder, and false turns down the build's bake, so this one is
    // made on the spot.
    auto baked = Font::Load(path, std::nullopt, false);
    ASSERT_TRUE(baked) << baked.GetError().message;

    auto first = Font::Load(path, cache.Path(), false);
    ASSERT_TRUE(first) << first.GetError().message;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The file name derives from the font's contents, so the bytes are read here to find what the
    // load stored.
    const fs::path file = FontCacheFile(cache.Path(), bytes);
    ASSERT_TRUE(fs::exists(file)) << "the first load stores its bake";
    ASSERT_TRUE(ReadFontCache(file));

    auto second = Font::Load(path, cache.Path(), false);
    ASSERT_TRUE(second) << second.GetError().message;
    ExpectSameBake(*baked.Value(), *second.Value());

    // Nothing left, a short stub, and all but the last byte. The full size is taken once, before
    // the first cut, and each round relies on the load in the previous one having restored the
    // file.
    for (size_t keep : {size_t(0), size_t(20), size_t(fs::file_size(file) - 1)}) {
        SCOPED_TRACE("file cut to " + std::to_string(keep) + " bytes");
        fs::resize_file(file, keep);
        // Has to be checked before the next load, which writes the file again.
        EXPECT_FALSE(ReadFontCache(file));
        auto again = Font::Load(path, cache.Path(), false);
        ASSERT_TRUE(again) << again.GetError().message;
        ExpectSameBake(*baked.Value(), *again.Value());
        EXPECT_TRUE(ReadFontCache(file)) << "stored anew";
    }
}

// The build bakes this machine's font: a load takes that bake, which must be what a bake gives now,
// and never stores it or reads the cache; a load told not to take it bakes.
TEST(FontCache, TheBuildsBakeIsTheBakeOfThisMachinesFont) {
    const auto found = Font::FindUiFont();
    if (!found) GTEST_SKIP() << "no UI font on this machine: " << found.GetError().message;
    const fs::path& path = found.Value();
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // Everything below compares against the build's bake, which only makes sense if that bake
    // belongs to this very font.
    ASSERT_EQ(BuiltFont().name, FontCacheName(bytes)) << "the build baked another font or none";
    TempFolder cache;
    auto fresh = Font::Load(path, std::nullopt, false);
    ASSERT_TRUE(fresh) << fresh.GetError().message;
    // Leaves the third argument at its default, which accepts the build's bake. The cache folder
    // is passed so that the last check can show it stayed unused.
    auto built = Font::Load(path, cache.Path());
    ASSERT_TRUE(built) << built.GetError().message;
    ExpectSameBake(*fresh.Value(), *built.Value());
    EXPECT_FALSE(fs::exists(FontCacheFile(cache.Path(), bytes))) << "the build's bake is stored nowhere";
}

TEST(FontCache, TheFileIsNamedAfterTheFontsBytes) {
    const fs::path folder = "/some/cache";
    // The two differ in the last byte alone, which must be enough to change the name. Only paths
    // are compared, and no file is touched.
    const std::vector<unsigned char> a{1, 2, 3}, b{1, 2, 4};
    EXPECT_EQ(FontCacheFile(folder, a), FontCacheFile(folder, a));
    EXPECT_NE(FontCacheFile(folder, a), FontCacheFile(folder, b));
    EXPECT_EQ(FontCacheFile(folder, a).parent_path(), folder);
}

} // namespace
