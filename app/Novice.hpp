#pragma once
/// The novice player of `--autoplay novice`: the expert's eye and judgement (Autoplay) behind a
/// person's limits, for a difficulty measured for a person's hands.
/// - It sees a hazard only once it has been in the picture for a reaction time drawn around
///   0.3 s (a thrown bomb from its throw: a bomb still in the bomber's hand goes unseen).
/// - Its presses land a few frames late, and it lets the power button go a few frames early or
///   late of the hold it meant.
/// - Now and then it misjudges a catch: it holds the power button for a length of its own guess.
/// It presses the same controls as the expert, and its choices come from its own random source,
/// seeded from the run's seed, so a seed repeats a run.

#include "app/Autoplay.hpp"
#include "app/BotSight.hpp"
#include "engine/core/Numbers.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace sr {
class World;
}

namespace app::bot {

/// A person's limits, in seconds and frames.
struct Limits {
    /// Reaction to a hazard once it is in view: from `reactionLeast`, plus the sum of two draws
    /// of up to `reactionSpread` each (so most near `reactionLeast` + `reactionSpread`).
    double reactionLeast = 0.18, reactionSpread = 0.12;
    /// A press comes 0 to this many frames after the choice to press.
    int pressLate = 3;
    /// The power button goes this many frames early or late at most (most often on time).
    int holdSpread = 2;
    /// Share of throws whose hold is a guess, 1 to `guessLongest` frames.
    double misjudged = 0.1;
    int guessLongest = 20;
};

class Novice {
public:
    explicit Novice(uint64_t seed, bool stopAtStageEnd = false, Limits limits = {});

    /// The presses of one frame, decided from what the screen and the scene show before it.
    std::vector<Action> Decide(const Sight& sight);
    /// Looks at the world, decides and hands the presses to its UI, before the frame runs.
    void Play(sr::World& world);

    /// The reaction time drawn for the hazard `id`, once it has come into view; negative before.
    double ReactionTo(uint64_t id) const;
    /// The sight as this player takes it in, one frame after another: hazards not yet seen are
    /// left out. Decide calls it.
    Sight TakeIn(const Sight& sight);

private:
    struct Noticed {
        double since = 0;    ///< real time it came into view
        double reaction = 0; ///< seconds until it is seen
    };
    struct Due {
        int frames = 0; ///< frames from now
        Action action;
    };

    std::vector<Hazard> Seen(const std::vector<Hazard>& hazards, double now, bool unseenInHand);
    void Hand(const std::vector<Action>& chosen, std::vector<Action>& out);

    Autoplay expert_;
    Limits limits_;
    sr::Random random_;
    std::map<uint64_t, Noticed> noticed_;
    std::vector<Due> due_;
    bool holding_ = false; // the power button is down, or a press of it is due
    int dropReleases_ = 0; // releases of the power button by the expert that are not ours
};

} // namespace app::bot
