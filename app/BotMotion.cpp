#include "app/BotMotion.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::bot {
namespace {

// The power button's ramp as the slider shows it: 4.3 on the first frame, 0.3 more on each
// following one, never past 10.3.
constexpr float kFirstPower = 4.3f;
constexpr float kPowerStep = 0.3f;
constexpr float kPowerTop = 10.0f;
// The indicator tilts 5 degrees of throw per unit of power; throws lie between these.
constexpr int kLeastAngle = 14, kRaisedAngle = 15, kCappedAt = 32, kCappedAngle = 30;
constexpr float kAnglePerPower = 5.0f;

// A strand: it leaves the hand a moment after the button is let go, grows 40 units a second
// from one unit long, cannot stick for its first 0.08 seconds and is gone after a second.
constexpr float kThrowDelay = 0.05f;
constexpr float kStrandStart = 1.0f;
constexpr float kStrandGrowth = 40.0f;
constexpr float kStrandYoung = 0.08f;
constexpr float kStrandLife = 1.0f;
// A building catches only from 12 units above the hero up to its top; near the top, only its
// last unit.
constexpr float kBandAboveHero = 12.0f;
constexpr float kBandNearTop = 1.0f;

// The moves: a kick keeps three quarters of the speed; the trick and the jump start from a
// stop with these pushes (impulses, shared by the hero's mass).
constexpr float kKickKeeps = 0.75f;
constexpr sr::Vec3 kTrickPush{0, 50, 500};
constexpr sr::Vec3 kJumpPush{0, 300, 350};

// A bomb leaves the hand at about this climb and at least this speed, or faster than a fast hero.
constexpr float kBombClimb = 8.4f;
constexpr float kBombLeast = 40.0f;
constexpr float kBombPerHeroSpeed = 1.36f;

constexpr float kRadToDeg = 57.2957795f;

float Length(sr::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void FreeStep(sr::Vec3& p, sr::Vec3& v, sr::Vec3 gravity, float drag, float dt) {
    v = (v + gravity * dt) / (1 + drag * dt);
    p = p + v * dt;
}

/// A hanging hero swings on a pendulum around the anchor, in the street's plane (y, z).
struct Pendulum {
    sr::Vec3 anchor;
    float radius = 0, theta = 0, omega = 0, x = 0; // theta from straight down, + ahead

    Pendulum(sr::Vec3 a, sr::Vec3 p, sr::Vec3 v) : anchor(a), x(p.x) {
        const float dz = p.z - a.z, dy = p.y - a.y;
        radius = std::max(0.5f, std::sqrt(dz * dz + dy * dy));
        theta = std::atan2(dz, -dy);
        omega = (v.z * std::cos(theta) + v.y * std::sin(theta)) / radius;
    }
    void Step(sr::Vec3 gravity, float drag, float dt) {
        omega += (-gravity.y * -std::sin(theta) / radius) * dt;
        omega /= 1 + drag * dt;
        theta += omega * dt;
    }
    sr::Vec3 Velocity() const {
        return {0, radius * omega * std::sin(theta), radius * omega * std::cos(theta)};
    }
    sr::Vec3 Position() const {
        return {x, anchor.y - radius * std::cos(theta), anchor.z + radius * std::sin(theta)};
    }
};

/// Where a hazard is `t` seconds from now.
sr::Vec3 HazardAt(const Sight& sight, const Hazard& h, float t, float throwIn) {
    if (h.inHand) {
        if (t <= throwIn) return h.position + h.velocity * t;
        const sr::Vec3 from = h.position + h.velocity * throwIn;
        const float heroSpeed = Length(sight.hero.velocity);
        const sr::Vec3 v{0, kBombClimb, std::max(kBombLeast, kBombPerHeroSpeed * heroSpeed)};
        const float s = t - throwIn;
        return from + v * s + sight.gravity * (0.5f * s * s);
    }
    if (h.falls) return h.position + h.velocity * t + sight.gravity * (0.5f * t * t);
    return h.position + h.velocity * t;
}

/// The least distance between the segments a +- aSpan * aAxis and b +- bSpan * bAxis (unit axes).
float SegmentDistance(sr::Vec3 a, sr::Vec3 aAxis, float aSpan, sr::Vec3 b, sr::Vec3 bAxis, float bSpan) {
    const sr::Vec3 r = a - b;
    const float c = sr::Dot(aAxis, bAxis), d = sr::Dot(aAxis, r), e = sr::Dot(bAxis, r);
    const float denom = 1 - c * c;
    // Closest parameters along each axis, clamped to the segments, the second refit to the first.
    float s = denom > 1e-6f ? std::clamp((c * e - d) / denom, -aSpan, aSpan) : 0.0f;
    float t = std::clamp(e + c * s, -bSpan, bSpan);
    s = std::clamp(c * t - d, -aSpan, aSpan);
    return Length(r + aAxis * s - bAxis * t);
}

/// The gap between the hero's body, its middle at `body`, and a hazard's at `at`.
float Gap(const HeroSight& hero, sr::Vec3 body, const Hazard& h, sr::Vec3 at) {
    return SegmentDistance(body, {0, 1, 0}, hero.bodyHalfSpan, at, h.axis, h.halfSpan) - hero.bodyRadius -
           h.radius;
}

} // namespace

float PowerAfter(int frames) {
    float value = kFirstPower;
    for (int i = 1; i < frames; ++i)
        value = std::min(value, kPowerTop) + kPowerStep;
    return value;
}

int ThrowAngle(float power) {
    int angle = sr::RoundToInt(power * kAnglePerPower);
    if (angle < kLeastAngle) return kRaisedAngle;
    if (angle >= kCappedAt) return kCappedAngle;
    return angle;
}

std::optional<Throw> PredictThrow(const Sight& sight, int frames) {
    const HeroSight& hero = sight.hero;
    const float angle = static_cast<float>(ThrowAngle(PowerAfter(frames)));
    const sr::Vec3 dir{0, std::cos(angle / kRadToDeg), std::sin(angle / kRadToDeg)};
    const float throwAt = static_cast<float>(frames) * kFrame + kThrowDelay;
    sr::Vec3 p = hero.position, v = hero.velocity;
    bool inBox = false;
    for (float t = kLookStep; t <= throwAt + kStrandLife; t += kLookStep) {
        FreeStep(p, v, sight.gravity, hero.drag, kLookStep);
        if (t < throwAt + kStrandYoung) continue;
        const float length = kStrandStart + kStrandGrowth * (t - throwAt);
        const sr::Vec3 tip = p + dir * length;
        bool nowIn = false;
        for (const CatchBox& box : sight.boxes) {
            if (tip.z < box.zMin || tip.z > box.zMax) continue;
            const float low = p.y + kBandAboveHero > box.top ? box.top - kBandNearTop : p.y + kBandAboveHero;
            if (tip.y < low || tip.y > box.top) continue;
            nowIn = true;
            if (!inBox)
                return Throw{.frames = frames,
                             .angle = angle,
                             .seconds = t,
                             .tip = tip,
                             .hero = p,
                             .velocity = v,
                             .margin = std::min(tip.z - box.zMin, box.zMax - tip.z)};
        }
        inBox = nowIn;
    }
    return std::nullopt;
}

std::vector<sr::Vec3> HeroPath(const Sight& sight, Move move, float seconds) {
    const HeroSight& hero = sight.hero;
    std::vector<sr::Vec3> path;
    path.reserve(static_cast<size_t>(seconds / kLookStep) + 1);
    sr::Vec3 p = hero.position, v = hero.velocity;
    bool hanging = hero.hanging;
    const float mass = std::max(hero.mass, 0.01f);
    switch (move) {
    case Move::None:
        break;
    case Move::Kick:
        v = v * kKickKeeps;
        break;
    case Move::Trick:
        v = kTrickPush / mass;
        hanging = false;
        break;
    case Move::Jump:
        v = kJumpPush / mass;
        hanging = false;
        break;
    }
    if (hero.flying) {
        for (float t = kLookStep; t <= seconds; t += kLookStep)
            path.push_back(p + v * t);
        return path;
    }
    float t = kLookStep;
    if (hanging) {
        // He swings until the strand has turned far enough, then flies on from there.
        Pendulum swing(hero.anchor, p, v);
        const float releaseAt = swing.theta + hero.swingLeft / kRadToDeg;
        for (; t <= seconds && (!hero.letsGo || swing.theta < releaseAt); t += kLookStep) {
            swing.Step(sight.gravity, hero.drag, kLookStep);
            path.push_back(swing.Position());
        }
        p = swing.Position();
        v = swing.Velocity();
    }
    for (; t <= seconds; t += kLookStep) {
        FreeStep(p, v, sight.gravity, hero.drag, kLookStep);
        path.push_back(p);
    }
    return path;
}

float Clearance(const Sight& sight, const std::vector<sr::Vec3>& path, const Hazard& hazard, float throwIn) {
    const HeroSight& hero = sight.hero;
    float least = Gap(hero, hero.position + hero.bodyOffset, hazard, HazardAt(sight, hazard, 0, throwIn));
    for (size_t i = 0; i < path.size(); ++i) {
        const float t = static_cast<float>(i + 1) * kLookStep;
        least = std::min(least,
                         Gap(hero, path[i] + hero.bodyOffset, hazard, HazardAt(sight, hazard, t, throwIn)));
    }
    return least;
}

Sweep BodySweep(const Sight& sight, const std::vector<sr::Vec3>& path) {
    const HeroSight& hero = sight.hero;
    Sweep s{hero.position, hero.position};
    for (const sr::Vec3& p : path) {
        s.lo = {std::min(s.lo.x, p.x), std::min(s.lo.y, p.y), std::min(s.lo.z, p.z)};
        s.hi = {std::max(s.hi.x, p.x), std::max(s.hi.y, p.y), std::max(s.hi.z, p.z)};
    }
    const sr::Vec3 span{0, hero.bodyHalfSpan, 0};
    return {s.lo + hero.bodyOffset - span, s.hi + hero.bodyOffset + span};
}

namespace {

/// Widens [lo, hi] over p + v s + a s^2 / 2 for s from 0 to `span`: its ends and its turning point.
void Widen(float& lo, float& hi, float p, float v, float a, float span) {
    auto at = [&](float s) { return p + v * s + 0.5f * a * s * s; };
    for (float s : {0.0f, span}) {
        lo = std::min(lo, at(s));
        hi = std::max(hi, at(s));
    }
    if (a != 0 && -v / a > 0 && -v / a < span) {
        lo = std::min(lo, at(-v / a));
        hi = std::max(hi, at(-v / a));
    }
}

sr::Vec3 Min(sr::Vec3 a, sr::Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
sr::Vec3 Max(sr::Vec3 a, sr::Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// The box the middle line of a hazard sweeps over `seconds` (HazardAt's motion).
Sweep HazardSweep(const Sight& sight, const Hazard& h, float seconds, float throwIn) {
    Sweep s{h.position, h.position};
    if (!h.falls && !h.inHand) {
        // A straight line: its two ends.
        const sr::Vec3 end = h.position + h.velocity * seconds;
        s = {Min(s.lo, end), Max(s.hi, end)};
    } else {
        float lo[3] = {s.lo.x, s.lo.y, s.lo.z}, hi[3] = {s.hi.x, s.hi.y, s.hi.z};
        const float p[3] = {h.position.x, h.position.y, h.position.z};
        const float v[3] = {h.velocity.x, h.velocity.y, h.velocity.z};
        const float g[3] = {sight.gravity.x, sight.gravity.y, sight.gravity.z};
        const float heroSpeed = h.inHand ? Length(sight.hero.velocity) : 0;
        const float thrown[3] = {0, kBombClimb, std::max(kBombLeast, kBombPerHeroSpeed * heroSpeed)};
        for (int k = 0; k < 3; ++k) {
            if (!h.inHand) {
                Widen(lo[k], hi[k], p[k], v[k], g[k], seconds);
                continue;
            }
            // In the hand until the throw, then thrown as HazardAt takes it.
            Widen(lo[k], hi[k], p[k], v[k], 0, std::min(seconds, throwIn));
            if (seconds > throwIn)
                Widen(lo[k], hi[k], p[k] + v[k] * throwIn, thrown[k], g[k], seconds - throwIn);
        }
        s = {{lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]}};
    }
    const sr::Vec3 reach{std::fabs(h.axis.x) * h.halfSpan, std::fabs(h.axis.y) * h.halfSpan,
                         std::fabs(h.axis.z) * h.halfSpan};
    return {s.lo - reach, s.hi + reach};
}

} // namespace

bool ClearByBoxes(const Sight& sight, const std::vector<sr::Vec3>& path, const Sweep& body,
                  const Hazard& hazard, float gap, float throwIn) {
    const Sweep swept = HazardSweep(sight, hazard, static_cast<float>(path.size()) * kLookStep, throwIn);
    auto apart = [](float aLo, float aHi, float bLo, float bHi) {
        return std::max({0.0f, bLo - aHi, aLo - bHi});
    };
    const sr::Vec3 d{apart(body.lo.x, body.hi.x, swept.lo.x, swept.hi.x),
                     apart(body.lo.y, body.hi.y, swept.lo.y, swept.hi.y),
                     apart(body.lo.z, body.hi.z, swept.lo.z, swept.hi.z)};
    // The boxes' distance is never more than the segments' least distance; the margin covers
    // rounding in the exact gaps and in the boxes, far from the street's start.
    constexpr float kRounding = 0.05f;
    return Length(d) - sight.hero.bodyRadius - hazard.radius - kRounding >= gap;
}

float LeastClearance(const Sight& sight, const std::vector<sr::Vec3>& path,
                     const std::vector<Hazard>& hazards, float nearAlongStreet, float below) {
    std::optional<Sweep> body;
    float least = std::numeric_limits<float>::infinity();
    for (const Hazard& h : hazards) {
        if (std::fabs(h.position.z - sight.hero.position.z) >= nearAlongStreet) continue;
        if (!body) body = BodySweep(sight, path);
        // One the boxes show clear of the least so far (or of `below`) cannot lower it under that.
        if (ClearByBoxes(sight, path, *body, h, std::min(least, below))) continue;
        least = std::min(least, Clearance(sight, path, h));
    }
    return least;
}

} // namespace app::bot
