/*
 * Draws the UI's sprites from formulas into one RGBA atlas: a grey shade in the colour channels,
 * the signed distance to the edge in alpha. `Designs` lists the drawings, functions from a point
 * of a cell to a `Sample`; `Make` packs a cell for each, fills the cells or copies texels drawn
 * earlier, then records the sprites' rectangles. The order of the designs decides where their
 * cells lie, so stored texels belong to the list they were drawn from.
 */
#include "engine/render/ui/SpriteAtlas.hpp"

#include "engine/render/ui/Shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace sr::uidraw {
namespace {

using ui::Vec2;

/// What a sprite's drawing gives for a point of its cell: the signed distance to its edge (cell
/// units, negative inside) and the grey shade there.
struct Sample {
    float distance;
    float shade = 1;
};
using Drawing = std::function<Sample(Vec2)>;

// Texels per cell unit: a cell spans -1 to 1, so one unit is half its side.
constexpr float kHalfCell = SpriteAtlas::kCell / 2.0f;
/// Cell units from the cell's border to a sliced shape's edge: the stored distance needs room.
constexpr float kMargin = SpriteAtlas::kDistanceRange / kHalfCell;
/// Corner radius of the sliced rounded rectangles, in cell units.
constexpr float kSliceRadius = 0.5f;
/// Corner size on screen of panels and buttons, in reference units.
constexpr float kPanelCornerUnits = 28;
/// Bars have round ends: their corners take half the bar's height, whatever it is.
constexpr float kRoundEnds = 1e6f;

// 0 up to `edge0`, 1 from `edge1` on, an S-curve between: Smooth(0.6, 0.66, 0.63) has t = 0.5 and
// gives 0.5. The edges must differ.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// The straight sides stop `kMargin` short of the cell's border, which is kDistanceRange texels, so
// the stored distance has just fallen to 0 at the border.
float SlicedBox(Vec2 p) {
    return shapes::RoundedBox(p, {}, {1 - kMargin, 1 - kMargin}, kSliceRadius);
}

std::vector<Vec2> StarCorners(float outer, float innerRatio) {
    std::vector<Vec2> corners;
    // Centred between its top point and its lower points.
    float drop = outer * (1 - std::cos(std::numbers::pi_v<float> / 5)) / 2;
    // Starts at the top (-pi/2, with y downward) and alternates outer and inner corners 36 degrees
    // apart. For outer = 0.88 the drop is 0.084: the top point moves from -0.88 to -0.796 and the
    // lower points from 0.712 to 0.796.
    for (int i = 0; i < 10; ++i) {
        float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? outer : outer * innerRatio;
        corners.push_back({r * std::cos(angle), r * std::sin(angle) + drop});
    }
    return corners;
}

std::vector<Vec2> ShieldCorners() {
    // The top edge arches up a little; the sides run straight down, then curve to the point.
    std::vector<Vec2> right = {{0, -0.86f}, {0.4f, -0.76f}, {0.74f, -0.68f}, {0.74f, 0.0f}};
    Vec2 a{0.74f, 0.0f}, control{0.7f, 0.55f}, tip{0, 0.88f};
    for (int i = 1; i <= 12; ++i) {
        float t = float(i) / 12;
        right.push_back(a * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + tip * (t * t));
    }
    std::vector<Vec2> corners = right;
    // Mirrors the right side from the bottom up, leaving out the tip and the top point: both lie
    // on the axis and would come twice. 16 corners on the right give 30 in all.
    for (size_t i = right.size() - 1; i-- > 1;)
        corners.push_back({-right[i].x, right[i].y});
    return corners;
}

std::vector<Vec2> ArrowUpCorners() {
    return {{0, -0.84f},     {0.72f, -0.04f},  {0.28f, -0.04f}, {0.28f, 0.84f},
            {-0.28f, 0.84f}, {-0.28f, -0.04f}, {-0.72f, -0.04f}};
}

/// A spring seen from the side: a helix whose far strands are darker.
struct CoilPath {
    static constexpr int kSteps = 96;
    static constexpr float kTurns = 3.5f, kThickness = 0.085f;
    std::array<Vec2, kSteps + 1> points;
    std::array<float, kSteps + 1> depth; // toward the viewer: 1 nearest, -1 farthest

    // One cosine gives both the vertical sway of the loops and their depth, so near strands are
    // shifted down and far ones up.
    CoilPath() {
        for (int i = 0; i <= kSteps; ++i) {
            float t = float(i) / kSteps;
            float angle = t * kTurns * 2 * std::numbers::pi_v<float>;
            points[size_t(i)] = {0.6f * std::sin(angle), -0.7f + 1.4f * t + 0.14f * std::cos(angle)};
            depth[size_t(i)] = std::cos(angle);
        }
    }

    Sample operator()(Vec2 p) const {
        // Strands are compared with a bias of up to 0.02 for depth: of two that are both 0.05
        // away, the nearest to the viewer counts as 0.03 and the farthest as 0.07. The return adds
        // the bias back, so the result is the true distance less the thickness.
        float best = 1e9f, bestDepth = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            float d = shapes::Segment(p, points[i - 1], points[i]);
            float segmentDepth = (depth[i - 1] + depth[i]) / 2;
            // The near strand wins where strands cross.
            if (d - segmentDepth * 0.02f < best) {
                best = d - segmentDepth * 0.02f;
                bestDepth = segmentDepth;
            }
        }
        return {best + bestDepth * 0.02f - kThickness, bestDepth >= 0 ? 1.0f : 0.62f};
    }
};

struct Design {
    const char* name;
    Drawing draw;
    bool sliced = false;
};

// The drawings run on several threads at once, so they may only read what they capture. The corner
// lists sit behind shared pointers so that copying a drawing does not copy them.
std::vector<Design> Designs() {
    auto star = std::make_shared<std::vector<Vec2>>(StarCorners(0.88f, 0.46f));
    auto smallStar = std::make_shared<std::vector<Vec2>>(StarCorners(0.34f, 0.46f));
    auto shield = std::make_shared<std::vector<Vec2>>(ShieldCorners());
    auto arrow = std::make_shared<std::vector<Vec2>>(ArrowUpCorners());
    // `turn` maps the sampled point into the upward arrow's frame instead of turning the corners:
    // for arrow-left the point (-0.84, 0) becomes (0, -0.84), the tip.
    auto arrowTo = [arrow](auto turn) {
        return [arrow, turn](Vec2 p) { return Sample{shapes::Polygon(turn(p), *arrow)}; };
    };
    return {
        {"panel", [](Vec2 p) { return Sample{SlicedBox(p)}; }, true},
        {"button",
         [](Vec2 p) {
             // A darker lip along the bottom edge.
             return Sample{SlicedBox(p), Mix(1, 0.76f, Smooth(0.6f, 0.66f, p.y))};
         },
         true},
        {"circle", [](Vec2 p) { return Sample{shapes::Circle(p, {}, 0.86f)}; }},
        {"button-round",
         [](Vec2 p) {
             float lip = Smooth(-0.02f, 0.02f, shapes::Circle(p, {0, -0.07f}, 0.8f));
             return Sample{shapes::Circle(p, {}, 0.86f), Mix(1, 0.78f, lip)};
         }},
        {"star", [star](Vec2 p) { return Sample{shapes::Polygon(p, *star)}; }},
        {"star-empty",
         [star](Vec2 p) {
             float d = shapes::Polygon(p, *star);
             return Sample{.distance = d, .shade = Mix(0.35f, 1, Smooth(-0.13f, -0.09f, d))};
         }},
        {"coin",
         [smallStar](Vec2 p) {
             float r = std::sqrt(p.x * p.x + p.y * p.y);
             // From the outside in: a darker rim past about r = 0.7, a thin groove at r = 0.58 and
             // the star. Taking the minimum keeps a later, lighter mark from brightening a darker
             // one.
             float shade = Mix(1, 0.75f, Smooth(0.68f, 0.72f, r));
             shade = std::min(shade, Mix(0.82f, 1, Smooth(0.025f, 0.045f, std::abs(r - 0.58f))));
             if (shapes::Polygon(p, *smallStar) < 0) shade = std::min(shade, 0.85f);
             return Sample{r - 0.86f, shade};
         }},
        {"shield",
         [shield](Vec2 p) {
             // A darker band along the edge.
             float d = shapes::Polygon(p, *shield);
             return Sample{.distance = d, .shade = Mix(0.72f, 1, Smooth(0.11f, 0.15f, -d))};
         }},
        {"coil", CoilPath()},
        {"arrow-up", arrowTo([](Vec2 p) { return p; })},
        {"arrow-down", arrowTo([](Vec2 p) {
             return Vec2{p.x, -p.y};
         })},
        {"arrow-left", arrowTo([](Vec2 p) {
             return Vec2{p.y, p.x};
         })},
        {"arrow-right", arrowTo([](Vec2 p) {
             return Vec2{p.y, -p.x};
         })},
        {"pause",
         [](Vec2 p) {
             return Sample{std::min(shapes::RoundedBox(p, {-0.34f, 0}, {0.17f, 0.7f}, 0.07f),
                                    shapes::RoundedBox(p, {0.34f, 0}, {0.17f, 0.7f}, 0.07f))};
         }},
        {"lock",
         [](Vec2 p) {
             // A padlock: the shackle's arch over a body with a darker keyhole (y grows downward).
             float body = shapes::RoundedBox(p, {0, 0.3f}, {0.62f, 0.48f}, 0.12f);
             // A stroke 0.22 wide along a circle. Below the circle's centre, at y = -0.22, two
             // straight legs at x = ±0.38 take over; on that line both formulas give the same
             // distance, so no seam shows.
             float ring = std::abs(shapes::Circle(p, {0, -0.22f}, 0.38f)) - 0.11f;
             float arch = p.y < -0.22f ? ring : std::min(std::abs(std::abs(p.x) - 0.38f), 1.0f) - 0.11f;
             // Cuts the legs at y = 0.1, inside the body, whose top is at -0.18.
             arch = std::max(arch, p.y - 0.1f);
             // The keyhole changes only the shade; the outline is left whole.
             float hole = std::min(shapes::Circle(p, {0, 0.22f}, 0.12f),
                                   shapes::RoundedBox(p, {0, 0.42f}, {0.05f, 0.16f}, 0.04f));
             return Sample{std::min(body, arch), hole < 0 ? 0.45f : 1.0f};
         }},
        {"bomb",
         [](Vec2 p) {
             // A round bomb with its fuse up to the right and a spark at the fuse's end; the fuse
             // is darker than the body (y grows downward).
             float body = shapes::Circle(p, {-0.1f, 0.16f}, 0.64f);
             float cap = shapes::RoundedBox(p, {0.24f, -0.4f}, {0.16f, 0.12f}, 0.04f);
             const std::array<Vec2, 3> fuse{Vec2{0.3f, -0.5f}, Vec2{0.42f, -0.72f}, Vec2{0.62f, -0.74f}};
             float cord = shapes::Polyline(p, fuse) - 0.06f;
             float spark = shapes::Circle(p, {0.7f, -0.74f}, 0.14f);
             float d = std::min({body, cap, cord, spark});
             // The spark is tested first as it overlaps the cord's end, and the cord darkens only
             // outside the body.
             float shade = spark < 0 ? 1.0f : (cord < 0 && body > 0 ? 0.6f : 0.85f);
             return Sample{d, shade};
         }},
        {"check",
         [](Vec2 p) {
             const std::array<Vec2, 3> stroke{Vec2{-0.66f, 0.02f}, Vec2{-0.2f, 0.48f}, Vec2{0.68f, -0.52f}};
             return Sample{shapes::Polyline(p, stroke) - 0.13f};
         }},
    };
}

// Clamped first, as the cast would wrap values outside 0 to 1. The edge's 0.5 becomes 128.
uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

SpriteAtlas SpriteAtlas::Generate() {
    return Make({});
}

// Texels of another size than the atlas are ignored and the cells are drawn instead.
SpriteAtlas SpriteAtlas::FromDrawn(std::span<const uint8_t> drawn) {
    return Make(drawn);
}

SpriteAtlas SpriteAtlas::Make(std::span<const uint8_t> drawn) {
    constexpr int kWidth = 1024, kGap = 2, kWhite = 4;
    std::vector<Design> designs = Designs();
    ShelfPacker packer(kWidth, kGap);
    struct Placed {
        int x, y;
    };
    Placed white{};
    packer.Place(kWhite, kWhite, white.x, white.y);
    std::vector<Placed> cells(designs.size());
    for (Placed& c : cells)
        packer.Place(kCell, kCell, c.x, c.y);

    SpriteAtlas atlas;
    atlas.width_ = kWidth;
    atlas.height_ = (packer.Height() + 3) / 4 * 4;
    const size_t size = size_t(atlas.width_) * size_t(atlas.height_) * 4;
    const bool fromDrawn = drawn.size() == size;
    if (fromDrawn)
        atlas.texels_.assign(drawn.begin(), drawn.end());
    else
        atlas.texels_.assign(size, 0);
    auto texel = [&](int x, int y) {
        return &atlas.texels_[(size_t(y) * size_t(atlas.width_) + size_t(x)) * 4];
    };

    for (int y = 0; y < kWhite; ++y)
        for (int x = 0; x < kWhite; ++x)
            std::fill_n(texel(white.x + x, white.y + y), 4, uint8_t{255});
    // Inside the block: filtering reads white from every side.
    atlas.white_ = TexelRect(white.x, white.y, kWhite, kWhite, atlas.width_, atlas.height_, 1.5f);

    // Each cell on its own core: the cells share no texels.
    if (!fromDrawn)
        ParallelFor(designs.size(), [&](size_t i) {
            const Design& d = designs[i];
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    Vec2 p{(float(x) + 0.5f) / kHalfCell - 1, (float(y) + 0.5f) / kHalfCell - 1};
                    Sample s = d.draw(p);
                    uint8_t* t = texel(cells[i].x + x, cells[i].y + y);
                    // The shade is written outside the edge too, so filtering across the edge does
                    // not mix in black.
                    t[0] = t[1] = t[2] = Byte(s.shade);
                    // 0.5 on the edge, falling to 0 at kDistanceRange texels outside and rising to
                    // 1 as far inside; kHalfCell turns the distance from cell units into texels.
                    t[3] = Byte(0.5f - s.distance * kHalfCell / (2 * kDistanceRange));
                }
        });
    // Runs for copied texels as well, and only after the cells are filled, since `solidMiddle` is
    // worked out from them.
    for (size_t i = 0; i < designs.size(); ++i) {
        const Design& d = designs[i];
        Sprite sprite;
        sprite.name = d.name;
        sprite.uv = sprite.inner =
            TexelRect(cells[i].x, cells[i].y, kCell, kCell, atlas.width_, atlas.height_);
        if (d.sliced) {
            int corner = int(kDistanceRange + kSliceRadius * kHalfCell);
            sprite.inner = TexelRect(cells[i].x + corner, cells[i].y + corner, kCell - 2 * corner,
                                     kCell - 2 * corner, atlas.width_, atlas.height_);
            sprite.cornerUnits = kPanelCornerUnits;
            sprite.marginRatio = kDistanceRange / (kSliceRadius * kHalfCell);
            // Holds until a texel of the middle is not full white at full alpha. The button's lip
            // begins at y = 0.6, below the middle, which ends near 0.5 - kMargin, so the lip does
            // not count.
            sprite.solidMiddle = true;
            for (int y = corner; y < kCell - corner && sprite.solidMiddle; ++y)
                for (int x = corner; x < kCell - corner; ++x)
                    if (std::any_of(texel(cells[i].x + x, cells[i].y + y),
                                    texel(cells[i].x + x, cells[i].y + y) + 4,
                                    [](uint8_t c) { return c != 255; })) {
                        sprite.solidMiddle = false;
                        break;
                    }
        }
        atlas.sprites_.push_back(sprite);
    }
    // Other names for the rounded rectangle.
    Sprite panel = *atlas.Find("panel");
    // `panel` is a copy, not a pointer into the list, because push_back may move the list's
    // storage.
    panel.name = "rounded";
    atlas.sprites_.push_back(panel);
    panel.name = "bar";
    panel.cornerUnits = kRoundEnds;
    atlas.sprites_.push_back(panel);
    return atlas;
}

// Null for an unknown name; otherwise a pointer into the atlas's own list, which it must not
// outlive.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace sr::uidraw
