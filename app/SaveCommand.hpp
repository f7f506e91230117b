#pragma once
/// `strandrunner save show [--data-dir DIR]` and `strandrunner save edit FIELD=VALUE... [--data-dir DIR]`:
/// the save file as one JSON object (see game/PlayerDataJson.hpp), and a way to set its members,
/// each VALUE written as JSON in the form `save show` prints. With no file, `edit` starts from the
/// designer's starting values. An unknown member, a value of the wrong type, a bad option or a file
/// that cannot be read prints one line naming the problem and exits with 2, leaving the file as it
/// was; a file that cannot be written exits with 1.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// `args` are the words after "save". Returns the exit code.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
