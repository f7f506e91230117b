// Outside text made fit to print: malformed UTF-8 replaced, control characters escaped.

#include "engine/core/SafeText.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SafeText, ReplacesMalformedUtf8AndEscapesControlCharacters) {
    struct Case {
        std::string in, want;
    } cases[] = {
        {"playerInfo.dat", "playerInfo.dat"},
        {"Caf\xc3\xa9 \xe2\x82\xac", "Caf\xc3\xa9 \xe2\x82\xac"}, // valid UTF-8 stays
        {"Player\xff"
         "Data",
         "Player\xef\xbf\xbd"
         "Data"},                                                  // a stray byte
        {"\xc3", "\xef\xbf\xbd"},                                  // cut short
        {"\xe0\x80\xaf", "\xef\xbf\xbd"},                          // overlong
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"}, // clear screen, set title
        {"one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},             // no split lines
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"}, // C1 control sequence introducer
        {"C:\\path", "C:\\path"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sr::SafeText(c.in), c.want) << c.in;
}

TEST(SafeText, TheLogKeepsOnlySafeLines) {
    sr::Log::Clear();
    sr::Log::Write("Load: class 'Player\xff\x1b[31m' at\nbyte 3");
    ASSERT_EQ(sr::Log::Lines().size(), 1u);
    EXPECT_EQ(sr::Log::Lines()[0], "Load: class 'Player\xef\xbf\xbd\\x1b[31m' at\\nbyte 3");
    sr::Log::Clear();
}

} // namespace
