#pragma once
/// The --report file. It is opened when the run starts, so that a path that cannot be written
/// fails at once, before any play; at the end the report is written and every write and the
/// close are checked, so that a full disk is reported, never taken for success.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace app {

class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    /// Creates (or truncates) `path`.
    sr::Result<> Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    /// Writes the report as indented JSON (bytes that are not UTF-8 replaced) and closes the file.
    /// A failure says that the report was lost and why.
    sr::Result<> WriteAndClose(const nlohmann::json& report);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

} // namespace app
