#pragma once
/// Text from outside the program (file bytes, names from a file, paths, script lines) made fit to
/// print: on a terminal, in a log line, in a JSON report. Such text may hold bytes that are not
/// UTF-8 (a JSON writer refuses them) and control characters (an escape sequence can clear or
/// colour a terminal, a newline splits a log line).

#include <string>
#include <string_view>

namespace sr {

/// `text` with each malformed UTF-8 sequence replaced by U+FFFD and each control character
/// (U+0000 to U+001F, U+007F, U+0080 to U+009F) written out as an escape: \n, \r and \t as such,
/// the others as \xNN (C0 and DEL) or \u00NN (C1). Everything else, backslashes included, stays.
std::string SafeText(std::string_view text);

} // namespace sr
