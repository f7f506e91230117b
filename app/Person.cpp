#include "app/Person.hpp"

#include "app/BotMotion.hpp"

#include <algorithm>

namespace app::bot {
namespace {

// The person's draws come from a source of its own, apart from the novice's and the expert's.
constexpr uint64_t kOwnSeed = 0x2545f4914f6cdd1dull;
// A kick counts as needed when the kicked path would come this close to the obstacle (the
// expert's margin), for obstacles this near along the street.
constexpr float kSafeGap = 0.3f;
constexpr float kNearAlongStreet = 45.0f;

} // namespace

Person::Person(uint64_t seed, bool stopAtStageEnd, PersonHabits habits)
    : novice_(seed, stopAtStageEnd, habits.hands), habits_(habits), random_(seed ^ kOwnSeed) {}

bool Person::Kick(const Sight& sight, std::vector<Action>& out) {
    for (const Hazard& h : sight.obstacles)
        if (h.inView && !obstacles_.count(h.id))
            obstacles_[h.id] = {sight.realTime, random_.Range(habits_.kickLeadLeast, habits_.kickLeadMost)};
    std::erase_if(obstacles_, [&](const auto& entry) {
        return std::none_of(sight.obstacles.begin(), sight.obstacles.end(),
                            [&](const Hazard& h) { return h.id == entry.first; });
    });
    if (sight.hero.fighting || !sight.Shows("kick")) return false;
    for (const Hazard& h : sight.obstacles) {
        auto it = obstacles_.find(h.id);
        if (it == obstacles_.end() || sight.realTime - it->second.since < habits_.reaction) continue;
        // The kick is for a contact within its lead: the kicked path (a kick slows the hero)
        // meets the obstacle before the lead is over.
        const std::vector<sr::Vec3> path = HeroPath(sight, Move::Kick, it->second.kickLead);
        if (LeastClearance(sight, path, {h}, kNearAlongStreet, kSafeGap) < kSafeGap) {
            out.push_back({Action::Kind::Click, "kick"});
            return true;
        }
    }
    return false;
}

std::vector<Action> Person::Decide(const Sight& sight) {
    std::vector<Action> out;
    const bool kicked = Kick(sight, out);
    // Obstacles are this player's own to meet; the novice's eye and hands keep to the rest.
    Sight rest = sight;
    rest.obstacles.clear();
    for (const Action& a : novice_.Decide(rest))
        if (!(kicked && a.control == "kick")) out.push_back(a);
    return out;
}

void Person::Play(sr::World& world) {
    Perform(world, Decide(Look(world)));
}

} // namespace app::bot
