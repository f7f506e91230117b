// Writing small files safely with more than one writer about: each writer's own temporary file,
// every interleaving of two writers' steps, private folders, and the data folder's lock.

#include "engine/services/SmallFile.hpp"
#include "engine/services/FolderLock.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sr::files::AtomicFileWrite;
using sr::files::FolderLock;

using Folder = sr::test::TempFolder;

// A missing file reads as empty, which equals none of the contents the interleaving test accepts,
// so a moment without a target would fail there.
std::vector<uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Mode(const fs::path& p) {
    // Zeroed first, so a path that stat cannot find gives mode 0 and fails the comparisons.
    struct stat s {};
    ::stat(p.c_str(), &s);
    return static_cast<int>(s.st_mode & 0777);
}

/// A step that went through, or the line of the one that failed.
testing::AssertionResult Done(const sr::Result<>& step) {
    if (step) return testing::AssertionSuccess();
    return testing::AssertionFailure() << step.GetError().message;
}

size_t Entries(const fs::path& folder) {
    // Counts direct children only; the iterator leaves out the dot entries.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

/// Every order in which two writers' three steps (0 Begin, 1 Write, 2 Commit) can interleave,
/// as the writer (0 or 1) that takes each of the six turns.
std::vector<std::vector<int>> Interleavings() {
    std::vector<std::vector<int>> out;
    // Must start sorted: next_permutation climbs in ascending order and returns false once it
    // wraps round. Equal turns are not told apart, which gives 6! / (3! * 3!) = 20 orders.
    std::vector<int> turns = {0, 0, 0, 1, 1, 1};
    do {
        out.push_back(turns);
    } while (std::next_permutation(turns.begin(), turns.end()));
    return out;
}

TEST(AtomicFileWrite, TwoWritersInAnyInterleavingOnlyEverLeaveACompleteFile) {
    // Old and new contents differ in both letter and length (900, 899 and 901), so a cut or mixed
    // file matches none of them.
    const std::vector<uint8_t> before(900, 'o');
    const std::vector<uint8_t> content[2] = {std::vector<uint8_t>(899, 'a'), std::vector<uint8_t>(901, 'b')};
    const auto orders = Interleavings();
    ASSERT_EQ(orders.size(), 20u);
    for (const auto& order : orders) {
        Folder folder;
        const fs::path target = folder.Path() / "playerInfo.dat";
        std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), 900);
        AtomicFileWrite writers[2] = {AtomicFileWrite(target), AtomicFileWrite(target)};
        // Each writer's own next step. The order only picks who moves, so both writers still go
        // through Begin, Write and Commit in sequence.
        int step[2] = {0, 0};
        int lastCommitted = -1;
        std::string trace;
        for (int who : order) {
            // Step letter, then writer number: the order 0, 1, 0, 1, 0, 1 reads "A1 A2 B1 B2 C1
            // C2".
            trace += "ABC"[step[who]] + std::string(who ? "2 " : "1 ");
            sr::Result<> done = step[who] == 0   ? writers[who].Begin()
                                : step[who] == 1 ? writers[who].Write(content[who])
                                                 : writers[who].Commit();
            EXPECT_TRUE(Done(done)) << trace;
            if (step[who] == 2) lastCommitted = who;
            ++step[who];
            // Read after every single step, so a target that is incomplete only between two steps
            // is caught as well.
            const auto now = Read(target);
            EXPECT_TRUE(now == before || now == content[0] || now == content[1])
                << trace << ": a file of " << now.size() << " bytes stands at the save's place";
        }
        // The last commit wins, whoever began first. In the order 0, 0, 1, 1, 1, 0 writer 0
        // commits last and its 899 bytes remain.
        EXPECT_EQ(Read(target), content[lastCommitted]) << trace;
        // Both writers are still alive here, so the temporary files must be gone through the
        // commits and not through the destructors.
        EXPECT_EQ(Entries(folder.Path()), 1u) << trace << ": no temporary file is left";
    }
}

TEST(AtomicFileWrite, TheTemporaryFileIsItsWritersOwnPrivateAndBesideTheTarget) {
    Folder folder;
    const fs::path target = folder.Path() / "playerInfo.dat";
    // With no umask the files show exactly the mode they were created with. A umask of 077 would
    // turn a request for 0666 into 0600 and hide the mistake.
    const mode_t old = ::umask(0);
    AtomicFileWrite a(target), b(target);
    EXPECT_TRUE(Done(a.Begin()));
    EXPECT_TRUE(Done(b.Begin()));
    ::umask(old);
    EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
    for (const fs::path& temp : {a.TemporaryPath(), b.TemporaryPath()}) {
        EXPECT_EQ(temp.parent_path(), folder.Path());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(temp.filename().string().rfind("playerInfo.dat.tmp-", 0), 0u) << temp;
        EXPECT_EQ(Mode(temp), 0600) << temp;
    }
    EXPECT_TRUE(Done(a.Write({1, 2, 3})));
    {
        // Begun and written but never committed, so leaving the block has to remove its temporary
        // file.
        AtomicFileWrite dropped(target);
        EXPECT_TRUE(Done(dropped.Begin()));
        EXPECT_TRUE(Done(dropped.Write({9})));
    }
    // The two entries are the temporary files of a and b. Neither has committed, so the target
    // does not exist yet.
    EXPECT_EQ(Entries(folder.Path()), 2u) << "a writer that ends before its commit removes its file";
    EXPECT_FALSE(fs::exists(target));
}

TEST(CreatePrivateFolders, EveryFolderItMakesIsItsUsersAloneWhateverTheUmask) {
    Folder folder;
    const mode_t old = ::umask(0);
    sr::Result<> made = sr::files::CreatePrivateFolders(folder.Path() / "a" / "b" / "c");
    ::umask(old);
    ASSERT_TRUE(Done(made));
    // Checks the folders in between too, not just the last one.
    for (const char* sub : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(Mode(folder.Path() / sub), 0700) << sub;
    // A regular file in the middle of the path cannot hold a folder, so the call must return an
    // error.
    std::ofstream(folder.Path() / "file") << "x";
    EXPECT_FALSE(sr::files::CreatePrivateFolders(folder.Path() / "file" / "d"));
}

TEST(FolderLock, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
    Folder folder;
    const fs::path data = folder.Path() / "new";
    {
        FolderLock first(data);
        EXPECT_TRUE(first.Held()) << first.Error();
        EXPECT_EQ(Mode(data), 0700) << "the folder is made when missing";
        // Both holders live in one process, so the lock must belong to the object. A lock owned by
        // the process, such as a POSIX fcntl record lock, would let the second one in.
        FolderLock second(data);
        EXPECT_TRUE(second.Busy());
        EXPECT_FALSE(second.Held());
    }
    // The first holder was destroyed at the end of the block, so the same folder can be locked
    // again.
    FolderLock again(data);
    EXPECT_TRUE(again.Held());
    std::ofstream(folder.Path() / "file") << "x";
    // A path that cannot be a folder counts as Failed with a message, distinct from Busy, which
    // means another holder has the lock.
    FolderLock onAFile(folder.Path() / "file");
    EXPECT_EQ(onAFile.GetState(), FolderLock::State::Failed);
    EXPECT_NE(onAFile.Error(), "");
}

} // namespace
