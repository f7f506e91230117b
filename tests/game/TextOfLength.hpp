#pragma once
// Strings at the steps of the record format's length prefix (7 bits a byte): the longest of one,
// two and three bytes of prefix and the shortest of the next. The text is the interop program's
// (tests/interop/PlayerDataInterop.cs, Text), letters that change with their place, so that a
// length read wrong shows in the text as well.

#include <cstddef>
#include <string>

namespace game::test {

inline constexpr size_t kPrefixStepLengths[] = {0, 1, 127, 128, 16383, 16384};

inline std::string TextOfLength(size_t length) {
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

} // namespace game::test
