// The kept log and a run's share of it: a report names only the lines of its own run, however
// many runs the process made before and however the kept lines were trimmed.

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Log, LinesSinceAMarkAreThoseWrittenAfterItEvenOnceTheOldestWereTrimmed) {
    sr::Log::Clear();
    sr::Log::Write("an earlier run");
    const uint64_t mark = sr::Log::Written();
    EXPECT_TRUE(sr::Log::LinesSince(mark).empty());
    sr::Log::Write("this run");
    EXPECT_EQ(sr::Log::LinesSince(mark), std::vector<std::string>{"this run"});

    // Far more lines than are kept: the mark now lies before the oldest kept line.
    for (int i = 0; i < 30000; ++i)
        sr::Log::Write("line " + std::to_string(i));
    const std::vector<std::string> since = sr::Log::LinesSince(mark);
    EXPECT_EQ(since, sr::Log::Lines());
    EXPECT_EQ(since.back(), "line 29999");
    EXPECT_EQ(sr::Log::LinesSince(sr::Log::Written() - 2),
              (std::vector<std::string>{"line 29998", "line 29999"}));
    sr::Log::Clear();
    EXPECT_TRUE(sr::Log::LinesSince(mark).empty());
}

} // namespace
