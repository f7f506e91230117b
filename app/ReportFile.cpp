/*
 * Holds the report's file from Open until WriteAndClose, which clears the pointer, so the
 * destructor closes it only if no report was written.
 */
#include "app/ReportFile.hpp"

#include <cerrno>
#include <cstring>

namespace app {

ReportFile::~ReportFile() {
    if (file_) std::fclose(file_);
}

sr::Result<> ReportFile::Open(const std::string& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return sr::Error{"--report: cannot write " + path + ": " + std::strerror(errno)};
    return {};
}

sr::Result<> ReportFile::WriteAndClose(const nlohmann::json& report) {
    if (!file_) return {};
    const std::string text = report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Keeps the first failure, the likeliest cause; flush and close still run, since buffered
    // bytes may fail only there.
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) error = errno;
    if (std::fflush(file_) != 0 && error == 0) error = errno;
    if (std::fclose(file_) != 0 && error == 0) error = errno;
    file_ = nullptr;
    if (error == 0) return {};
    return sr::Error{"--report: the report to " + path_ + " was lost: " + std::strerror(error)};
}

} // namespace app
