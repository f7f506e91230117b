#pragma once
/// Reads a number that must fill the whole text: decimal, no sign but '-', no spaces around it. For
/// whole numbers this is std::from_chars; for floating point it is strtod under the same rules,
/// since the browser build's libc++ has no floating-point from_chars. strtod reads the C locale,
/// which the game never changes, and rounds correctly, so both builds read a text to the same bits.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace sr {

template <class T> bool ParseWhole(std::string_view text, T& out, int base = 10) {
    if constexpr (std::is_floating_point_v<T>) {
        // What strtod takes but from_chars does not: leading spaces, '+', hexadecimal.
        if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
            text.find_first_of("xX") != std::string_view::npos)
            return false;
        const std::string copy(text);
        char* end = nullptr;
        errno = 0;
        T v{};
        if constexpr (std::is_same_v<T, float>)
            v = std::strtof(copy.c_str(), &end);
        else if constexpr (std::is_same_v<T, double>)
            v = std::strtod(copy.c_str(), &end);
        else
            v = std::strtold(copy.c_str(), &end);
        if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
        out = v;
        return true;
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
        return ec == std::errc() && ptr == end;
    }
}

} // namespace sr
