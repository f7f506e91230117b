/*
 * Answers the rating prompt in two ways: by calling RateButtons directly, with numbers below and
 * above the usual ones too, and by clicking the template's named controls in a running level.
 * Either way the outcome is read from the manager's isRated flag and from the addresses the test
 * device was asked to open.
 */
#include "level/LevelTestWorld.hpp"

#include "content/menu/RateUsPrompt.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/SaveFile.hpp"
#include "menu/RateUs.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

TEST(RatingPrompt, EachAnswerSetsWhetherToAskAgainAndSaves) {
    struct Case {
        int32_t answer;
        bool isRated, storeOpened;
    };
    // Numbers beyond the three answers act as the nearest one: -1 gives the same result as 0, and
    // 3 the same as 2.
    const Case cases[] = {
        {-1, true, false}, {0, true, false}, {1, false, false}, {2, true, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        LevelTestWorld t;
        // Starting from the opposite value makes a handler that never writes the flag fail in
        // every case.
        t.manager.isRated = !c.isRated;
        auto& prompt = *t.world.Instantiate(content::menu::RateUsTemplate()).GetComponent<RateUs>();
        prompt.RateButtons(c.answer);
        EXPECT_EQ(t.manager.isRated, c.isRated);
        EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.isRated, c.isRated);
        EXPECT_EQ(t.device.openedUrls, c.storeOpened ? std::vector<std::string>{STRANDRUNNER_STORE_URL}
                                                     : std::vector<std::string>{});
    }
}

TEST(RatingPrompt, TheTemplatesAnswersCloseIt) {
    for (int32_t answer = 0; answer < 3; ++answer) {
        SCOPED_TRACE(answer);
        LevelTestWorld t;
        t.world.Instantiate(content::menu::RateUsTemplate());
        t.Frames(1);
        auto& ui = *t.world.GetSystem<sr::ui::UiSystem>();
        ASSERT_TRUE(ui.Click(content::menu::kRateAnswers[static_cast<size_t>(answer)]));
        t.Frames(2);
        EXPECT_EQ(t.manager.isRated, answer != 1);
        EXPECT_TRUE(t.Named("RateUs").empty());
        EXPECT_EQ(t.device.openedUrls.size(), answer == 2 ? 1u : 0u);
    }
}

} // namespace
