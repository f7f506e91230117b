// Draws the game's icon: the hero swinging on a strand past an evening skyline, on a rounded
// square. Shapes are distance fields, so every size is drawn sharp rather than scaled.
//
//     strandrunner_icon OUT_FOLDER SIZE...    writes OUT_FOLDER/SIZExSIZE/apps/NAME.png
//
// The PNGs are committed (packaging/icons); scripts/icon.sh draws them again.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kIconName = "org.strandrunner.strandrunner";

struct Colour {
    float r, g, b;
};

struct P {
    float x, y;
};

float Length(P p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// Signed distances in icon units (the icon spans 0..1 both ways, y downwards).
float Circle(P p, P c, float r) {
    return Length({p.x - c.x, p.y - c.y}) - r;
}

float Capsule(P p, P a, P b, float r) {
    P pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    float along = ba.x * ba.x + ba.y * ba.y;
    float h = along > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / along, 0.0f, 1.0f) : 0.0f;
    return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - r;
}

float Box(P p, P min, P max, float round = 0) {
    P c{(min.x + max.x) / 2, (min.y + max.y) / 2};
    P half{(max.x - min.x) / 2 - round, (max.y - min.y) / 2 - round};
    P d{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
    P outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The game's own colours: the menu's evening sky, its buildings and lit windows, the hero's red.
constexpr Colour kSkyTop{0.98f, 0.55f, 0.33f};
constexpr Colour kSkyLow{0.99f, 0.75f, 0.50f};
constexpr Colour kBuilding{0.43f, 0.37f, 0.55f};
constexpr Colour kBuildingFar{0.56f, 0.46f, 0.62f};
constexpr Colour kWindow{1.0f, 0.93f, 0.55f};
constexpr Colour kStrand{1.0f, 1.0f, 1.0f};
constexpr Colour kHero{0.86f, 0.10f, 0.12f};
constexpr Colour kHeroDark{0.16f, 0.22f, 0.62f};
constexpr Colour kRim{0.22f, 0.12f, 0.20f};

struct Pixel {
    Colour c{0, 0, 0};
    float a = 0;
    // Paints a shape over what is there; `d` its distance, `px` one pixel in icon units.
    void Paint(float d, float px, Colour colour) {
        float cover = std::clamp(0.5f - d / px, 0.0f, 1.0f);
        c = Mix(c, colour, cover);
        a = std::max(a, cover);
    }
};

Pixel Shade(P p, float px) {
    Pixel out;
    // Thin lines stay at least about a pixel wide at the small sizes.
    float line = std::max(0.018f, px * 0.6f);
    float frame = Box(p, {0.02f, 0.02f}, {0.98f, 0.98f}, 0.2f);
    out.Paint(frame, px, Mix(kSkyTop, kSkyLow, std::clamp(p.y, 0.0f, 1.0f)));
    if (frame > px) return out;

    float inside = frame; // everything below is clipped to the rounded square
    auto paint = [&](float d, Colour colour) { out.Paint(std::max(d, inside), px, colour); };
    // Far and near buildings.
    paint(Box(p, {0.10f, 0.52f}, {0.30f, 1.0f}), kBuildingFar);
    paint(Box(p, {0.62f, 0.40f}, {0.86f, 1.0f}), kBuildingFar);
    paint(Box(p, {0.00f, 0.66f}, {0.22f, 1.0f}), kBuilding);
    paint(Box(p, {0.40f, 0.58f}, {0.66f, 1.0f}), kBuilding);
    paint(Box(p, {0.78f, 0.70f}, {1.00f, 1.0f}), kBuilding);
    // Lit windows where they can still be told apart.
    if (px < 0.02f)
        for (float x : {0.45f, 0.55f})
            for (float y : {0.64f, 0.74f, 0.84f})
                paint(Box(p, {x, y}, {x + 0.05f, y + 0.04f}), kWindow);

    // The strand, from its catch point high on the right to the hero's raised hand.
    P anchor{0.80f, 0.08f}, hand{0.45f, 0.30f};
    paint(Capsule(p, anchor, hand, line * 0.5f), kStrand);
    paint(Circle(p, anchor, line * 1.2f), kStrand);

    // The hero mid-swing: leaning into the arc, legs trailing; a dark rim keeps him off the sky.
    P shoulder{0.355f, 0.41f}, hip{0.305f, 0.565f};
    float thin = std::max(0.024f, px * 0.8f), thick = std::max(0.042f, px * 1.3f);
    struct Part {
        P a, b;
        float r;
        Colour colour;
    };
    const Part parts[] = {
        {shoulder, hand, thin, kHero},                              // the arm up to the strand
        {shoulder, {0.25f, 0.48f}, thin, kHero},                    // the other arm
        {hip, {0.21f, 0.70f}, thin * 1.1f, kHeroDark},              // trailing leg
        {hip, {0.32f, 0.73f}, thin * 1.1f, kHeroDark},              // leading leg
        {shoulder, hip, thick, kHero},                              // body
        {{0.325f, 0.335f}, {0.325f, 0.335f}, thick * 1.05f, kHero}, // head
    };
    const float rim = std::max(0.014f, px * 0.9f);
    for (const Part& part : parts)
        paint(Capsule(p, part.a, part.b, part.r + rim), kRim);
    for (const Part& part : parts)
        paint(Capsule(p, part.a, part.b, part.r), part.colour);
    return out;
}

bool Draw(int size, const std::filesystem::path& file) {
    std::vector<unsigned char> rgba(size_t(size) * size_t(size) * 4);
    float px = 1.0f / float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Pixel p = Shade({(float(x) + 0.5f) * px, (float(y) + 0.5f) * px}, px);
            unsigned char* o = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            o[0] = static_cast<unsigned char>(std::lround(std::clamp(p.c.r, 0.0f, 1.0f) * 255));
            o[1] = static_cast<unsigned char>(std::lround(std::clamp(p.c.g, 0.0f, 1.0f) * 255));
            o[2] = static_cast<unsigned char>(std::lround(std::clamp(p.c.b, 0.0f, 1.0f) * 255));
            o[3] = static_cast<unsigned char>(std::lround(p.a * 255));
        }
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.string().c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: strandrunner_icon OUT_FOLDER SIZE...\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "strandrunner_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path file = out / dir / "apps" / (std::string(kIconName) + ".png");
        if (!Draw(size, file)) {
            std::fprintf(stderr, "strandrunner_icon: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
