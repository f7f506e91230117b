/*
 * Checks how a web page's query string becomes the game's options. ParsePageQuery takes words
 * separated by '&', such as scene=1, and the tests read back the parsed options, the error text,
 * the console-report flag and the list of downloads. An empty error means the query was accepted,
 * so the tests check it before they rely on the options. Each test parses its own queries and
 * shares no state with the others.
 */
#include "app/PageAddress.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PageAddress, TheQueryRunsAsTheCommandLine) {
    app::PageOptions page = app::ParsePageQuery("autoplay&scene=1&seconds=20&report&render-scale=0.75");
    ASSERT_EQ(page.parsed.error, "");
    EXPECT_TRUE(page.parsed.options.autoplay);
    EXPECT_EQ(page.parsed.options.scene, 1);
    // An ASSERT, because the next line dereferences the optional and must not run when it is
    // empty.
    ASSERT_TRUE(page.parsed.options.seconds);
    EXPECT_EQ(*page.parsed.options.seconds, 20.0);
    EXPECT_FLOAT_EQ(page.parsed.options.renderScale, 0.75f);
    EXPECT_TRUE(page.reportToConsole);
    // A bare report sets only the console flag; no file path is filled in for it.
    EXPECT_TRUE(page.parsed.options.reportPath.empty());

    // Escapes are decoded; empty words are skipped; no query is the plain game.
    page = app::ParsePageQuery("autoplay%3Dnovice&&stop-at-stage-end");
    // Decoding comes before the split at '=': autoplay%3Dnovice has to become autoplay=novice for
    // the novice option to be set.
    ASSERT_EQ(page.parsed.error, "");
    EXPECT_TRUE(page.parsed.options.novice);
    EXPECT_TRUE(page.parsed.options.stopAtStageEnd);
    page = app::ParsePageQuery("");
    EXPECT_EQ(page.parsed.error, "");
    EXPECT_FALSE(page.reportToConsole);
    EXPECT_EQ(page.parsed.options.scene, 0);
}

TEST(PageAddress, ARecordingAndATraceAreWrittenInThePageAndHandedOut) {
    app::PageOptions page = app::ParsePageQuery("autoplay&record&trace");
    ASSERT_EQ(page.parsed.error, "");
    EXPECT_EQ(page.parsed.options.recordPath, app::kPageRecording);
    EXPECT_EQ(page.parsed.options.tracePath, app::kPageTrace);
    // The size is asserted first because the lines below index both entries, the recording before
    // the trace.
    ASSERT_EQ(page.downloads.size(), 2u);
    EXPECT_EQ(page.downloads[0].first, app::kPageRecording);
    EXPECT_EQ(page.downloads[0].second, "strandrunner.rec");
    EXPECT_EQ(page.downloads[1].second, "strandrunner-trace.jsonl");
    // A recording played back in the page would need a file of the player's: refused as before.
    EXPECT_NE(app::ParsePageQuery("record&replay=x").parsed.error, "");
}

TEST(PageAddress, BadWordsAreRefusedAsOnTheCommandLine) {
    struct Case {
        const char* query;
        const char* error;
    };
    // Messages are compared whole, so rewording one breaks its case. Those starting with "--" name
    // the option in command-line form; the page's own refusals name the bare word, and a bad
    // escape is quoted undecoded.
    const Case cases[] = {
        {"scene=-1", "--scene: not a scene number: -1"},
        {"seconds=-1", "--seconds: not a duration: -1"},
        {"frames=ten", "--frames: not a frame count: ten"},
        {"render-scale=2", "--render-scale: not between 0.5 and 1: 2"},
        {"fly", "unknown option: --fly"},
        {"autoplay=robot", "--autoplay: not a player: robot"},
        {"scene", "--scene: missing value N"},
        {"headless=yes", "--headless: takes no value"},
        {"scene=%4", "the address has a bad %-escape in: scene=%4"},
        {"seconds=%zz", "the address has a bad %-escape in: seconds=%zz"},
        {"report=out.json", "report: takes no value (the report goes to the console)"},
        {"data-dir=/tmp", "data-dir: names a file, which a page cannot read or write"},
        {"replay=run.rec", "replay: names a file, which a page cannot read or write"},
        {"record=run.rec", "record: takes no value (the page downloads it at the end)"},
        {"trace=/etc/passwd", "trace: takes no value (the page downloads it at the end)"},
        {"screenshot=a.png", "screenshot: names a file, which a page cannot read or write"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ParsePageQuery(c.query).parsed.error, c.error) << c.query;
}

} // namespace
