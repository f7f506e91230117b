#pragma once
/// UTF-8 decoding, for texts on screen and for checks of texts the game is given.

#include <string>
#include <string_view>

namespace sr {

/// The code point drawn for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes `text`. Each malformed sequence (a stray continuation byte, a truncated sequence, an
/// overlong form, a surrogate or a value above U+10FFFF) becomes one U+FFFD, and decoding goes on
/// with the next byte that can start a character, so no byte is skipped silently.
std::u32string DecodeUtf8(std::string_view text);

} // namespace sr
