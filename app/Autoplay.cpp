#include "app/Autoplay.hpp"

#include "app/BotMotion.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace app::bot {
namespace {

// A person reads a panel before pressing its button.
constexpr float kReactionMin = 0.25f, kReactionMax = 0.6f;

// Holds of the power button the bot chooses from, in frames: every throw angle, then longer
// holds that throw at the steepest angle with more swing.
constexpr std::array<int, 10> kHolds{1, 2, 3, 4, 5, 6, 7, 10, 14, 20};
// A throw must stick this far inside its catch box, for the bot's eye is not exact.
constexpr float kCatchMargin = 0.5f;
// A throw comes this many frames late at most.
constexpr int kThrowLateFrames = 2;
// A let-go power button throws its strand within this many frames (the swing clip's moment).
constexpr int kThrowShowsWithin = 12;
// The height the bot likes to swing at: low enough to keep the catch band of every building,
// high enough to keep well clear of the street.
constexpr float kPreferredHeight = 24.0f;

// Hazards: how far ahead to look, and the gap the bot wants to keep to them.
constexpr float kBombLook = 1.0f;
constexpr float kObstacleLook = 0.42f; // a kick lasts half a second: it must still run at the hit
constexpr float kSafeGap = 0.3f;
constexpr float kNearAlongStreet = 45.0f;

// Flight: the bot steers to its preferred height and holds it within this much.
constexpr float kFlightBand = 1.5f;
constexpr float kFlightClimb = 10.0f; // units a second while a flight button is held

void Add(std::vector<Action>& out, Action::Kind kind, std::string control) {
    out.push_back({kind, std::move(control)});
}

} // namespace

Autoplay::Autoplay(uint64_t seed, bool stopAtStageEnd) : random_(seed), stopAtStageEnd_(stopAtStageEnd) {}

std::vector<Action> Autoplay::Decide(const Sight& sight) {
    std::vector<Action> out;
    if (holding_) {
        // The hold runs its course; a hidden button lets the finger go too. The other hand may
        // still kick or dodge meanwhile.
        if (++heldFrames_ >= holdFrames_ || !sight.Shows("power") || !sight.hero.running) {
            Add(out, Action::Kind::Release, "power");
            holding_ = false;
            awaitingThrow_ = 0;
        }
        if (sight.timeScale > 0 && sight.hero.running && !sight.hero.flying) Dodge(sight, out);
        return out;
    }
    // A throw that was let go shows a moment later; until then the button is left alone.
    if (awaitingThrow_ >= 0) {
        if (sight.hero.throwing || sight.hero.hanging || ++awaitingThrow_ > kThrowShowsWithin)
            awaitingThrow_ = -1;
    }
    Panels(sight, out);
    if (!out.empty() || !panel_.empty()) {
        HoldFlight(false, false, out);
        return out;
    }
    // Stopped play (a lesson, the bomber shot) and a hero out of play take no presses.
    if (sight.timeScale <= 0 || !sight.hero.running) {
        HoldFlight(false, false, out);
        return out;
    }
    if (sight.hero.flying) {
        Fly(sight, out);
        return out;
    }
    HoldFlight(false, false, out);
    if (Dodge(sight, out)) return out;
    Swing(sight, out);
    return out;
}

void Autoplay::Panels(const Sight& sight, std::vector<Action>& out) {
    // The panels' buttons in the order they matter; the run's end ones only when the run goes on.
    // An advert lies over everything; the bot closes it as a person would, once it may.
    // The bot never takes a continue: it gives a failed run up, which ends an arcade run.
    // The rating prompt ("rate", any of its answers) stands over the finished-stage panel.
    std::vector<std::string> buttons = {"advert-close", "rate",      "lesson-next",
                                        "start",        "menu-play", "give-up"};
    if (!stopAtStageEnd_) buttons.insert(buttons.end(), {"next", "lost-restart", "again"});
    auto shows = [&](const std::string& b) {
        return b == "rate" ? sight.Shows("rate-0") || sight.Shows("rate-1") || sight.Shows("rate-2")
                           : sight.Shows(b);
    };
    std::string shown;
    for (const std::string& b : buttons)
        if (shows(b)) {
            shown = b;
            break;
        }
    if (shown.empty()) {
        panel_.clear();
        return;
    }
    if (shown != panel_) {
        panel_ = shown;
        panelAt_ = sight.realTime + random_.Range(kReactionMin, kReactionMax);
        // Which answer, as a person would give one: no, later or rate.
        if (shown == "rate") answer_ = "rate-" + std::to_string(random_.Range(0, 3));
    }
    if (sight.realTime + 1e-9 >= panelAt_) {
        Add(out, Action::Kind::Click, shown == "rate" ? answer_ : shown);
        panel_.clear();
    }
}

void Autoplay::HoldFlight(bool up, bool down, std::vector<Action>& out) {
    for (auto [want, held, name] :
         {std::tuple{up, &flyUp_, "fly-up"}, std::tuple{down, &flyDown_, "fly-down"}}) {
        if (want == *held) continue;
        Add(out, want ? Action::Kind::Press : Action::Kind::Release, name);
        *held = want;
    }
}

void Autoplay::Fly(const Sight& sight, std::vector<Action>& out) {
    const HeroSight& hero = sight.hero;
    if (!sight.Shows("fly-up") || !sight.Shows("fly-down")) {
        HoldFlight(false, false, out);
        return;
    }
    // Of staying level, climbing and sinking, the one that keeps clearest of the bombs; then the
    // preferred height.
    float best = -std::numeric_limits<float>::infinity();
    int choice = 0;
    const float offHeight = hero.position.y - kPreferredHeight;
    const int toHeight = offHeight < -kFlightBand ? 1 : offHeight > kFlightBand ? -1 : 0;
    for (int dir : {toHeight, 0, 1, -1}) {
        std::vector<sr::Vec3> path;
        for (float t = kLookStep; t <= kBombLook; t += kLookStep)
            path.push_back(hero.position + sr::Vec3{0, kFlightClimb * static_cast<float>(dir), 0} * t +
                           hero.velocity * t);
        const float gap = LeastClearance(sight, path, sight.bombs, kNearAlongStreet);
        if (gap >= kSafeGap + 1.0f && dir == toHeight) {
            choice = dir;
            break;
        }
        if (gap > best) {
            best = gap;
            choice = dir;
        }
    }
    HoldFlight(choice > 0, choice < 0, out);
}

bool Autoplay::Dodge(const Sight& sight, std::vector<Action>& out) {
    const HeroSight& hero = sight.hero;
    // An obstacle in the way: a kick breaks it, and a kick must still run when it is met; the kick
    // itself slows the hero, so the meeting is looked for on the kicked path.
    if (!hero.fighting && sight.Shows("kick")) {
        const std::vector<sr::Vec3> path = HeroPath(sight, Move::Kick, kObstacleLook);
        if (LeastClearance(sight, path, sight.obstacles, kNearAlongStreet, kSafeGap) < kSafeGap) {
            Add(out, Action::Kind::Click, "kick");
            return true;
        }
    }
    // The least gap to the near bombs after `move` (exact under `below`).
    auto bombGap = [&](Move move, float below = std::numeric_limits<float>::infinity()) {
        return LeastClearance(sight, HeroPath(sight, move, kBombLook), sight.bombs, kNearAlongStreet, below);
    };
    const float stay = bombGap(Move::None, kSafeGap);
    if (stay >= kSafeGap) return false;
    struct Option {
        Move move;
        const char* control;
        bool ready;
    };
    const std::array<Option, 3> options{{{Move::Trick, "trick", hero.trickReady},
                                         {Move::Kick, "kick", !hero.fighting},
                                         {Move::Jump, "jump", hero.jumpReady}}};
    const Option* best = nullptr;
    float bestGap = stay;
    for (const Option& o : options) {
        if (!o.ready || !sight.Shows(o.control)) continue;
        const float gap = bombGap(o.move);
        if (gap > bestGap) {
            bestGap = gap;
            best = &o;
        }
    }
    if (!best) return false;
    Add(out, Action::Kind::Click, best->control);
    return true;
}

void Autoplay::Swing(const Sight& sight, std::vector<Action>& out) {
    const HeroSight& hero = sight.hero;
    if (awaitingThrow_ >= 0 || hero.hanging || hero.throwing || !hero.canSwing || hero.swingBlocked ||
        !sight.Shows("power"))
        return;
    std::vector<Throw> sticks;
    for (int frames : kHolds)
        if (std::optional<Throw> t = PredictThrow(sight, frames); t && t->margin >= kCatchMargin)
            sticks.push_back(*t);
    // Nothing would stick yet (a gap ahead, or above the band): wait for the street to come.
    if (sticks.empty()) {
        throwDelay_ = -1;
        return;
    }
    // A finger comes down a frame or two after the eye sees the chance, not always at once.
    if (throwDelay_ < 0) throwDelay_ = random_.Range(0, kThrowLateFrames + 1);
    if (throwDelay_-- > 0) return;
    // Low: the quick throws climb; high: the steep ones keep the height. A little choice either
    // way, as a person's hold is never quite the same.
    const bool low = hero.position.y < kPreferredHeight;
    std::sort(sticks.begin(), sticks.end(), [low](const Throw& a, const Throw& b) {
        return low ? a.frames < b.frames : a.frames > b.frames;
    });
    const int pick = random_.Range(0, std::min<int>(2, static_cast<int>(sticks.size())));
    holdFrames_ = sticks[static_cast<size_t>(pick)].frames;
    heldFrames_ = 0;
    holding_ = true;
    Add(out, Action::Kind::Press, "power");
}

void Perform(sr::World& world, const std::vector<Action>& actions) {
    auto* ui = world.GetSystem<sr::ui::UiSystem>();
    if (!ui) return;
    for (const Action& a : actions) {
        switch (a.kind) {
        case Action::Kind::Press:
            ui->Press(a.control);
            break;
        case Action::Kind::Release:
            ui->Release(a.control);
            break;
        case Action::Kind::Click:
            ui->Click(a.control);
            break;
        }
    }
}

void Autoplay::Play(sr::World& world) {
    if (!world.GetSystem<sr::ui::UiSystem>()) return;
    // Its choices weigh the obstacles near the hero, whether in the picture or not.
    Perform(world, Decide(Look(world, {.judgeView = false, .nearAlongStreet = kNearAlongStreet})));
}

} // namespace app::bot
