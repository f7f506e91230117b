/*
 * Turns a UTF-8 string into placed glyph rectangles. The text is decoded and filtered once, cut
 * into index ranges over that one string, and each range is then measured and placed. Breaking and
 * measuring work in the font's bake pixels, so LayoutText divides the box width by its scale
 * before breaking and multiplies the results back. TextWidth runs the same steps with no width
 * limit.
 */
#include "engine/render/ui/TextLayout.hpp"

#include "engine/core/Utf8.hpp"
#include "engine/render/ui/Font.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sr::uidraw {
namespace {

// Stands for "no space met on this line yet", so there is nowhere to wrap.
constexpr size_t kNone = std::numeric_limits<size_t>::max();

/// A line: characters [begin, end) of the text.
struct Line {
    // The newline or space a line was broken at sits at `end` and belongs to no line.
    size_t begin, end;
};

/// The characters that take part in layout: tabs read as spaces, other control characters but the
/// line break are dropped.
std::u32string Characters(std::string_view utf8) {
    std::u32string text = DecodeUtf8(utf8);
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c == U'\t') c = U' ';
        // The tab must be replaced before this test, being below 0x20 itself. Dropping '\r' makes
        // "\r\n" a single break.
        if (c < 0x20 && c != U'\n') continue;
        out.push_back(c);
    }
    return out;
}

/// Width of characters [begin, end) in bake pixels, kerning included, spaces at the end left out.
float RunWidth(const Font& font, const std::u32string& text, size_t begin, size_t end) {
    while (end > begin && text[end - 1] == U' ')
        --end;
    float width = 0;
    const Glyph* previous = nullptr;
    for (size_t i = begin; i < end; ++i) {
        const Glyph& g = font.Get(text[i]);
        if (previous) width += font.Kerning(*previous, g);
        width += g.advance;
        previous = &g;
    }
    return width;
}

/// Breaks the text into lines no wider than `maxWidth` bake pixels where spaces allow (0: only at
/// line breaks).
std::vector<Line> BreakLines(const Font& font, const std::u32string& text, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0, lastSpace = kNone;
    float pen = 0;
    const Glyph* previous = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({start, i});
            start = i + 1;
            pen = 0;
            previous = nullptr;
            lastSpace = kNone;
            continue;
        }
        const Glyph& g = font.Get(c);
        float step = (previous ? font.Kerning(*previous, g) : 0) + g.advance;
        // With a limit of 50, advances of 10 and no kerning, "aa bbb" overflows at the last b (50
        // + 10): the first line becomes [0, 2) and the next starts at 3. A space never wraps,
        // since spaces at a line's end don't count. The small slack absorbs rounding in a text
        // that fits exactly.
        if (c != U' ' && maxWidth > 0 && pen + step > maxWidth + 1e-3f && lastSpace != kNone) {
            // Wrap at the last space: it ends the line, the word after it starts the next one.
            lines.push_back({start, lastSpace});
            start = lastSpace + 1;
            lastSpace = kNone;
            // The part of the word already walked moves to the new line, so its width is measured
            // afresh. No space lies in it, so RunWidth trims nothing.
            pen = RunWidth(font, text, start, i);
            previous = i > start ? &font.Get(text[i - 1]) : nullptr;
            step = (previous ? font.Kerning(*previous, g) : 0) + g.advance;
        }
        pen += step;
        previous = &g;
        if (c == U' ') lastSpace = i;
    }
    // Added even when empty, so there is at least one line, and a text ending in '\n' gets an
    // empty last one.
    lines.push_back({start, text.size()});
    return lines;
}

// Share of the free width that goes left of a line; the right-hand alignments take the default.
float Column(ui::TextAlignment a) {
    switch (a) {
    case ui::TextAlignment::UpperLeft:
    case ui::TextAlignment::MiddleLeft:
    case ui::TextAlignment::LowerLeft:
        return 0;
    case ui::TextAlignment::UpperCenter:
    case ui::TextAlignment::MiddleCenter:
    case ui::TextAlignment::LowerCenter:
        return 0.5f;
    default:
        return 1;
    }
}

// Share of the free height that goes above the block; the lower alignments take the default.
float Row(ui::TextAlignment a) {
    switch (a) {
    case ui::TextAlignment::UpperLeft:
    case ui::TextAlignment::UpperCenter:
    case ui::TextAlignment::UpperRight:
        return 0;
    case ui::TextAlignment::MiddleLeft:
    case ui::TextAlignment::MiddleCenter:
    case ui::TextAlignment::MiddleRight:
        return 0.5f;
    default:
        return 1;
    }
}

} // namespace

TextBlock LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, const ui::Rect& box) {
    TextBlock block;
    // This also keeps kx above zero before the box width is divided by it.
    if (style.size <= 0 || style.stretch <= 0) return block;
    const float k = style.size / Font::kBakePixels, kx = k * style.stretch;
    std::u32string text = Characters(utf8);
    std::vector<Line> lines = BreakLines(font, text, box.width > 0 ? box.width / kx : 0);

    const float height = float(lines.size()) * style.size;
    // Two lines of 30 centred in a box 100 high at y 100 start at 120. A block taller than its box
    // makes the difference negative and sticks out above unless aligned to the top.
    const float top = box.y + (box.height - height) * Row(style.alignment);
    const float column = Column(style.alignment);
    float left = std::numeric_limits<float>::max(), widest = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float width = RunWidth(font, text, line.begin, line.end) * kx;
        block.lineWidths.push_back(width);
        // Whole pixels for the pen's start and the baseline keep stems and baselines crisp.
        float x = std::round(box.x + (box.width - width) * column);
        float baseline = std::round(top + float(n) * style.size + font.Ascent() * k);
        left = std::min(left, x);
        widest = std::max(widest, width);
        const Glyph* previous = nullptr;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font.Get(text[i]);
            if (previous) x += font.Kerning(*previous, g) * kx;
            // A glyph without a picture, such as a space, adds no quad but still moves the pen.
            if (g.visible)
                block.glyphs.push_back(
                    {{x + g.x0 * kx, baseline + g.y0 * k, (g.x1 - g.x0) * kx, (g.y1 - g.y0) * k}, g.uv});
            x += g.advance * kx;
            previous = &g;
        }
    }
    block.bounds = {left, top, widest, height};
    return block;
}

float TextWidth(const Font& font, std::string_view utf8, float size, float stretch) {
    std::u32string text = Characters(utf8);
    float widest = 0;
    for (const Line& line : BreakLines(font, text, 0))
        widest = std::max(widest, RunWidth(font, text, line.begin, line.end));
    return widest * size / Font::kBakePixels * stretch;
}

} // namespace sr::uidraw
