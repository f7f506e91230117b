#pragma once
/// Plain values of the UI model: points and sizes, rectangles and colours.
///
/// Screen coordinates are window pixels with the origin at the top left and y growing downward, the
/// same as pointer reports (engine/input/Input.hpp) and a camera's projection of a world point.

namespace sr::ui {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Component-wise product.
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The top and left edges are inside, the bottom and right ones outside: an empty rectangle
    /// holds no point, and neighbours share none.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// RGBA, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

} // namespace sr::ui
