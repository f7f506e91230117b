// The installed game: `cmake --install` into a temporary prefix puts the executable, the desktop
// entry, the icons, the AppStream metainfo and the manual page where a desktop looks for them,
// and the validators of those formats accept them where they are installed.

#include "app/CommandLine.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using sr::test::ReadWhole;
// Base name of the desktop entry, the icons and the metainfo, and also the value expected inside
// them for the icon, window class and component id, so all of these must change together.
const std::string kAppId = "org.strandrunner.strandrunner";

// std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256. A
// command ended by a signal gives -1, so it can't pass for success.
int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects standard output only and drops the exit status; callers that want error text add 2>&1.
// If the pipe can't be opened the result is empty.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The name goes to the shell unquoted, so pass a plain word.
bool OnPath(const std::string& tool) {
    return Shell("command -v " + tool + " >/dev/null 2>&1") == 0;
}

// The install runs once for the suite and its tests share the result, so a test must only read
// below the prefix.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<sr::test::TempFolder>("sr-install-test");
        prefix_ = folder_->Path();
        // The exit status is not looked at here; the log is kept so that a missing executable can
        // be reported with what cmake printed.
        log_ = Output("cmake --install '" SR_BINARY_DIR "' --prefix '" + prefix_.string() + "' 2>&1");
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static inline std::unique_ptr<sr::test::TempFolder> folder_;
    static inline fs::path prefix_;
    static inline std::string log_;
};

TEST_F(Installed, HoldsTheGameAndWhatTheDesktopNeedsOfIt) {
    const fs::path share = prefix_ / "share";
    const fs::path bin = prefix_ / "games" / "strandrunner";
    ASSERT_TRUE(fs::exists(bin)) << log_;
    EXPECT_NE(fs::status(bin).permissions() & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(Output("'" + bin.string() + "' --version"),
              "strandrunner " + std::string(STRANDRUNNER_TEST_VERSION) + "\n");

    const fs::path desktop = share / "applications" / (kAppId + ".desktop");
    std::string entry = ReadWhole(desktop);
    // The newlines on both sides demand the whole line: neither a TryExec line nor an Exec line
    // with arguments would match.
    EXPECT_NE(entry.find("\nExec=strandrunner\n"), std::string::npos) << desktop;
    EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos);
    // Left open at the end, since more categories may follow.
    EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos);
    // The window's class is the desktop id, so the desktop matches the window to this entry.
    EXPECT_NE(entry.find("\nStartupWMClass=" + kAppId + "\n"), std::string::npos);
    for (const char* doc : {"copyright", "changelog.gz"})
        EXPECT_TRUE(fs::exists(share / "doc" / "strandrunner" / doc)) << doc;

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = share / "icons" / "hicolor" / dir / "apps" / (kAppId + ".png");
        ASSERT_TRUE(fs::exists(icon)) << icon;
        // The PNG's header names its width and height.
        std::ifstream in(icon, std::ios::binary);
        // Zeroed, so a file shorter than 24 bytes fails the checks below instead of comparing
        // leftover memory.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG") << icon;
        // Width and height are big-endian at bytes 16 and 20: for 512 the bytes are 0 0 2 0, and 2
        // << 8 is 512.
        EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), size) << icon;
        EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), size) << icon;
    }

    const fs::path metainfo = share / "metainfo" / (kAppId + ".metainfo.xml");
    std::string meta = ReadWhole(metainfo);
    EXPECT_NE(meta.find("<id>" + kAppId + "</id>"), std::string::npos) << metainfo;
    EXPECT_NE(meta.find("<release version=\"" STRANDRUNNER_TEST_VERSION "\""), std::string::npos);
    for (const char* part : {"<project_license>MIT</project_license>", "<developer ",
                             "<url type=\"homepage\">", "<screenshot type=\"default\">"})
        EXPECT_NE(meta.find(part), std::string::npos) << part;

    const fs::path man = share / "man" / "man6" / "strandrunner.6.gz";
    ASSERT_TRUE(fs::exists(man)) << man;
    std::string page = Output("gzip -dc '" + man.string() + "'");
    EXPECT_NE(page.find(".TH STRANDRUNNER 6"), std::string::npos);
    EXPECT_NE(page.find("strandrunner " STRANDRUNNER_TEST_VERSION), std::string::npos);
    // Every option of --help has its paragraph (the page writes a dash as \-).
    std::istringstream help(app::HelpText());
    for (std::string line; std::getline(help, line);) {
        // Searching backwards from position 0 tests the prefix only, so just the lines that begin
        // an option pass.
        if (line.rfind("  --", 0) != 0) continue;
        // The search starts past the indent: "  --name N" has its next space at 8, and 8 - 2
        // leaves the six characters "--name". With no space the count is huge and substr stops at
        // the line's end.
        std::string option = line.substr(2, line.find(' ', 2) - 2), written;
        for (char c : option)
            written += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(written), std::string::npos) << option << " is missing from the manual page";
    }
}

TEST_F(Installed, PassesTheDesktopValidators) {
    const fs::path share = prefix_ / "share";
    // Either validator is enough for the test to count; with neither it is skipped rather than
    // passed.
    bool any = false;
    if (OnPath("desktop-file-validate")) {
        any = true;
        const std::string file = (share / "applications" / (kAppId + ".desktop")).string();
        // The streamed message is evaluated only on failure, so the validator runs a second time
        // just to show its complaints.
        EXPECT_EQ(Shell("desktop-file-validate '" + file + "'"), 0)
            << Output("desktop-file-validate '" + file + "' 2>&1");
    }
    if (OnPath("appstreamcli")) {
        any = true;
        const std::string file = (share / "metainfo" / (kAppId + ".metainfo.xml")).string();
        const std::string cmd = "appstreamcli validate --no-net '" + file + "'";
        EXPECT_EQ(Shell(cmd + " >/dev/null 2>&1"), 0) << Output(cmd + " 2>&1");
    }
    if (!any) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

} // namespace
