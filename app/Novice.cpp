#include "app/Novice.hpp"

#include "engine/core/World.hpp"

#include <algorithm>

namespace app::bot {
namespace {

// The novice's draws come from a source of its own, apart from the expert's, so the expert
// behind it makes the choices it would make on the same sight.
constexpr uint64_t kOwnSeed = 0x9e3779b97f4a7c15ull;

bool IsPower(const Action& a) {
    return a.control == "power";
}

} // namespace

Novice::Novice(uint64_t seed, bool stopAtStageEnd, Limits limits)
    : expert_(seed, stopAtStageEnd), limits_(limits), random_(seed ^ kOwnSeed) {}

double Novice::ReactionTo(uint64_t id) const {
    auto it = noticed_.find(id);
    return it == noticed_.end() ? -1 : it->second.reaction;
}

std::vector<Hazard> Novice::Seen(const std::vector<Hazard>& hazards, double now, bool unseenInHand) {
    std::vector<Hazard> seen;
    for (const Hazard& h : hazards) {
        if (unseenInHand && h.inHand) continue;
        auto it = noticed_.find(h.id);
        if (it == noticed_.end()) {
            // Noticed once it shows in the picture; one that leaves before it was seen is
            // noticed afresh when it shows again.
            if (!h.inView) continue;
            const double spread = limits_.reactionSpread;
            const double reaction =
                limits_.reactionLeast + spread * random_.Value() + spread * random_.Value();
            it = noticed_.emplace(h.id, Noticed{now, reaction}).first;
        }
        if (now - it->second.since >= it->second.reaction) {
            seen.push_back(h);
        } else if (!h.inView) {
            noticed_.erase(it);
        }
    }
    return seen;
}

Sight Novice::TakeIn(const Sight& sight) {
    Sight taken = sight;
    taken.bombs = Seen(sight.bombs, sight.realTime, true);
    taken.obstacles = Seen(sight.obstacles, sight.realTime, false);
    // Hazards gone from the street are forgotten.
    std::erase_if(noticed_, [&](const auto& entry) {
        auto gone = [&](const std::vector<Hazard>& list) {
            return std::none_of(list.begin(), list.end(),
                                [&](const Hazard& h) { return h.id == entry.first; });
        };
        return gone(sight.bombs) && gone(sight.obstacles);
    });
    return taken;
}

void Novice::Hand(const std::vector<Action>& chosen, std::vector<Action>& out) {
    for (const Action& a : chosen) {
        const bool play =
            a.control == "power" || a.control == "kick" || a.control == "trick" || a.control == "jump";
        if (!play) {
            // Panels (the expert already waits a reading time) and the flight buttons, held as
            // long as the expert holds them.
            out.push_back(a);
            continue;
        }
        if (!IsPower(a)) {
            due_.push_back({random_.Range(0, limits_.pressLate + 1), a});
            continue;
        }
        if (a.kind == Action::Kind::Release) {
            // The expert's own release of a hold this player times itself; any other (the
            // button gone from the screen) lets go at once.
            if (dropReleases_ > 0) {
                --dropReleases_;
            } else {
                out.push_back(a);
                holding_ = false;
            }
            continue;
        }
        if (holding_) { // still holding the last one: a second press cannot land, nor its release
            ++dropReleases_;
            continue;
        }
        const int late = random_.Range(0, limits_.pressLate + 1);
        int hold = expert_.HoldFrames();
        if (random_.Value() < limits_.misjudged) {
            hold = random_.Range(1, limits_.guessLongest + 1);
        } else {
            const int s = limits_.holdSpread;
            hold += random_.Range(0, s + 1) + random_.Range(0, s + 1) - s;
        }
        hold = std::max(1, hold);
        due_.push_back({late, a});
        due_.push_back({late + hold, {Action::Kind::Release, a.control}});
        holding_ = true;
        ++dropReleases_;
    }
}

std::vector<Action> Novice::Decide(const Sight& sight) {
    std::vector<Action> out;
    Hand(expert_.Decide(TakeIn(sight)), out);
    // Presses due now, in the order they were chosen.
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->frames-- > 0) {
            ++it;
            continue;
        }
        if (IsPower(it->action) && it->action.kind == Action::Kind::Release) holding_ = false;
        out.push_back(it->action);
        it = due_.erase(it);
    }
    return out;
}

void Novice::Play(sr::World& world) {
    Perform(world, Decide(Look(world)));
}

} // namespace app::bot
