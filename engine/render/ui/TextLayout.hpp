#pragma once
/// Lays out a text in its rectangle: lines broken at '\n' and, where a line would run past the
/// rectangle's width, at the last space before it (a word longer than the whole width stays
/// whole and runs over); the block of lines aligned by the text's alignment; glyphs placed with
/// the face's advances and kerning.
///
/// A line is `size` pixels high (the font size is the height of a line); spaces at the end of a
/// line do not count toward its width, so aligned lines look aligned.

#include "engine/render/ui/Atlas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTypes.hpp"

#include <string_view>
#include <vector>

namespace sr::uidraw {

class Font;

struct TextStyle {
    /// Line height in pixels.
    float size = 36;
    /// Horizontal stretch of every glyph and advance (1: as the face draws it).
    float stretch = 1;
    ui::TextAlignment alignment = ui::TextAlignment::MiddleCenter;
};

struct PlacedGlyph {
    /// Window pixels.
    ui::Rect rect;
    UvRect uv;
};

struct TextBlock {
    /// Visible glyphs in reading order.
    std::vector<PlacedGlyph> glyphs;
    /// Width of each line in pixels, trailing spaces left out.
    std::vector<float> lineWidths;
    /// The block's bounds: from the first line's top to the last line's bottom, and the widest line.
    ui::Rect bounds;
};

TextBlock LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, const ui::Rect& box);
/// Width of the widest line without wrapping, in pixels.
float TextWidth(const Font& font, std::string_view utf8, float size, float stretch = 1);

} // namespace sr::uidraw
