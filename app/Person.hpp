#pragma once
/// The person of `--autoplay person`: a newcomer who has read the lessons. Behind the novice's
/// hands (Novice) with a person's steady reaction: every hazard is seen 0.3 s after it comes into
/// the picture, and presses land when meant. Obstacles it handles as the kick lesson teaches: a
/// kick just before contact, 0.15 to 0.35 s ahead of it (drawn for each obstacle), never early.
/// Its draws come from its own random source, seeded from the run's seed, so a seed repeats a run.

#include "app/Autoplay.hpp"
#include "app/BotSight.hpp"
#include "app/Novice.hpp"
#include "engine/core/Numbers.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace sr {
class World;
}

namespace app::bot {

/// The person's limits and habits, in seconds and frames.
struct PersonHabits {
    /// Every cue is taken in this long after it shows.
    double reaction = 0.3;
    /// A kick lands this long before the contact it is for, from `kickLeadLeast` to `kickLeadMost`.
    float kickLeadLeast = 0.15f, kickLeadMost = 0.35f;
    /// The hands behind the eye: presses on time, a hold a frame off now and then, rare guesses.
    Limits hands{
        .reactionLeast = 0.3, .reactionSpread = 0, .pressLate = 0, .holdSpread = 1, .misjudged = 0.05};
};

class Person {
public:
    explicit Person(uint64_t seed, bool stopAtStageEnd = false, PersonHabits habits = {});

    /// The presses of one frame, decided from what the screen and the scene show before it.
    std::vector<Action> Decide(const Sight& sight);
    /// Looks at the world, decides and hands the presses to its UI, before the frame runs.
    void Play(sr::World& world);

private:
    struct Noticed {
        double since = 0;   ///< real time it came into view
        float kickLead = 0; ///< seconds before contact the kick is to land
    };
    /// A kick for an obstacle it has seen, when one is due; true when taken.
    bool Kick(const Sight& sight, std::vector<Action>& out);

    Novice novice_;
    PersonHabits habits_;
    sr::Random random_;
    std::map<uint64_t, Noticed> obstacles_;
};

} // namespace app::bot
