// Text on screen: UTF-8 decoding, the baked font, widths, line breaks and alignment in a box.

#include "engine/render/ui/TextLayout.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/render/ui/Font.hpp"
#include "engine/render/ui/UiArt.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::uidraw;
using ui::TextAlignment;

namespace {

TEST(Utf8, DecodesAndReplacesEachMalformedSequenceOnce) {
    struct Case {
        const char* bytes;
        std::u32string want;
    } cases[] = {
        {"Go!", U"Go!"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", U"caf\u00E9 \u20AC \U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFD"
         "b"},                           // a byte that never starts a character
        {"\x80x", U"\uFFFDx"},           // a stray continuation byte
        {"\xE2\x82", U"\uFFFD"},         // cut short at the end
        {"\xE2\x82x", U"\uFFFDx"},       // cut short before a letter, which stays
        {"\xC0\xAF", U"\uFFFD\uFFFD"},   // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.want) << c.bytes;
}

class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        font = SharedUiArt().font.get();
        if (!font) GTEST_SKIP() << "no UI font on this machine";
    }
    const Font* font = nullptr;
};

TEST_F(TextLayout, GlyphsComeFromTheAtlasAndUnknownCharactersDrawTheReplacement) {
    ASSERT_TRUE(font->Find(U'A') && font->Find(0xE9) && font->Find(0x20AC) && font->Find(0xFFFD));
    EXPECT_FALSE(font->Find(U' ')->visible);
    for (char32_t c : {U'A', U'g', char32_t(0xE9), char32_t(0x2605)}) {
        const UvRect& uv = font->Find(c)->uv;
        EXPECT_TRUE(uv.u0 >= 0 && uv.v0 >= 0 && uv.u1 <= 1 && uv.v1 <= 1 && uv.u0 < uv.u1 && uv.v0 < uv.v1);
    }
    TextStyle style{.size = 48, .alignment = TextAlignment::UpperLeft};
    TextBlock b = LayoutText(*font, "\xC3\xA9\xE4\xB8\xAD\xFF", style, {0, 0, 500, 100});
    ASSERT_EQ(b.glyphs.size(), 3u);
    EXPECT_EQ(b.glyphs[0].uv, font->Find(0xE9)->uv);
    EXPECT_EQ(b.glyphs[1].uv, font->Find(0xFFFD)->uv) << "a character the atlas lacks";
    EXPECT_EQ(b.glyphs[2].uv, font->Find(0xFFFD)->uv) << "a malformed byte";
}

TEST_F(TextLayout, WidthsFollowTheGlyphsAndTheSize) {
    float w = TextWidth(*font, "WWW", 40), i = TextWidth(*font, "iii", 40);
    EXPECT_GT(w, 2 * i);
    EXPECT_NEAR(TextWidth(*font, "WWW", 80), 2 * w, 0.01f);
    EXPECT_NEAR(TextWidth(*font, "WWW", 40, 0.5f), w / 2, 0.01f);
    EXPECT_NEAR(TextWidth(*font, "WWW  ", 40), w, 0.01f) << "trailing spaces take no width";
    EXPECT_NEAR(TextWidth(*font, "iii\nWWW", 40), w, 0.01f) << "the widest line";
    // Kerning pulls a pair together: "AV" is narrower than its glyphs' advances.
    const Glyph &a = font->Get(U'A'), &v = font->Get(U'V');
    EXPECT_LT(TextWidth(*font, "AV", 48), a.advance + v.advance);
}

TEST_F(TextLayout, LongLinesBreakAtSpacesAndWordsStayWhole) {
    const float size = 40;
    float hello = TextWidth(*font, "Hello", size), world = TextWidth(*font, "world", size);
    TextStyle style{.size = size, .alignment = TextAlignment::UpperLeft};
    ui::Rect box{10, 20, hello + world / 2, 300};
    TextBlock b = LayoutText(*font, "Hello world", style, box);
    ASSERT_EQ(b.lineWidths.size(), 2u);
    EXPECT_NEAR(b.lineWidths[0], hello, 0.01f);
    EXPECT_NEAR(b.lineWidths[1], world, 0.01f);
    EXPECT_NEAR(b.bounds.height, 2 * size, 0.01f) << "a line is as high as the font size";
    EXPECT_EQ(b.glyphs.size(), 10u);

    // A word wider than the box runs over rather than breaking inside.
    b = LayoutText(*font, "Strandrunner", style, {0, 0, 20, 100});
    EXPECT_EQ(b.lineWidths.size(), 1u);
    // Exactly wide enough: one line.
    float both = TextWidth(*font, "Hello world", size);
    EXPECT_EQ(LayoutText(*font, "Hello world", style, {0, 0, both, 100}).lineWidths.size(), 1u);
    // Line breaks of the text count, and an empty box width means no wrapping.
    EXPECT_EQ(LayoutText(*font, "one\ntwo\n\nfour", style, {0, 0, 0, 0}).lineWidths.size(), 4u);
}

TEST_F(TextLayout, AlignmentPlacesTheBlockInTheBox) {
    const ui::Rect box{100, 50, 600, 300};
    const float size = 40;
    float width = TextWidth(*font, "Jump", size);
    struct Case {
        TextAlignment alignment;
        float x, y; // expected top-left of the block
    } cases[] = {
        {TextAlignment::UpperLeft, 100, 50},
        {TextAlignment::MiddleCenter, 100 + (600 - width) / 2, 50 + (300 - size) / 2},
        {TextAlignment::LowerRight, 700 - width, 350 - size},
        {TextAlignment::UpperRight, 700 - width, 50},
        {TextAlignment::MiddleLeft, 100, 50 + (300 - size) / 2},
        {TextAlignment::LowerCenter, 100 + (600 - width) / 2, 350 - size},
    };
    for (const Case& c : cases) {
        TextBlock b = LayoutText(*font, "Jump", {.size = size, .alignment = c.alignment}, box);
        SCOPED_TRACE(int(c.alignment));
        EXPECT_NEAR(b.bounds.x, c.x, 0.5f); // the pen starts on a whole pixel
        EXPECT_NEAR(b.bounds.y, c.y, 0.01f);
        // Ink stays on the block's line: no glyph above its top or below its bottom.
        for (const PlacedGlyph& g : b.glyphs) {
            EXPECT_GE(g.rect.y + Font::kPadding * size / Font::kBakePixels, b.bounds.y - 0.5f);
            EXPECT_LE(g.rect.y + g.rect.height - Font::kPadding * size / Font::kBakePixels,
                      b.bounds.y + size + 0.5f);
        }
    }
}

} // namespace
