#pragma once
// A headless world for the game's tests: a test device whose data folder is a fresh temporary
// folder (removed afterwards), and helpers to make the game manager from the designer's data.

#include "content/game/GameManagerStart.hpp"
#include "engine/core/Log.hpp"
#include "game/GameManager.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace game::test {

using sr::test::kFrame;
using sr::test::kStep;

using sr::test::TempFolder;

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Lets this process write files of at most `bytes` bytes while it lives: a stand-in for a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

/// A data folder of its own; a fixture that holds one before its world removes it after the world.
struct DataFolder {
    TempFolder folder;
};

struct GameTestWorld : DataFolder, sr::test::TestWorld {
    GameTestWorld() {
        device.dataPath = folder.Path();
        sr::Log::Clear();
    }

    /// Instantiates the game manager of the designer's data (it loads the save file at once).
    GameManager& MakeManager() {
        return *world.Instantiate(content::GameManagerTemplate()).GetComponent<GameManager>();
    }
    std::filesystem::path SavePath() const { return folder.Path() / "playerInfo.dat"; }
    /// True when some log line contains `text`.
    static bool Logged(const std::string& text) {
        for (const auto& line : sr::Log::Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace game::test
