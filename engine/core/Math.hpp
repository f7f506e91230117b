#pragma once
/// Vectors, quaternions and Euler angles in the engine's conventions.
///
/// Axes: x across the street, y up, z along the street. Rotations follow the right-hand rule on
/// these numbers: a positive turn about x takes +y toward +z, about y takes +z toward +x.
/// Euler angles are degrees, applied z first, then x, then y, all about world axes.

#include <cmath>

namespace sr {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// Component-wise product, used for scales.
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

/// Unit quaternion (x, y, z, w).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    /// Turn of `degrees` about `axis` (need not be unit length) by the right-hand rule.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Euler angles in degrees, applied z, then x, then y about world axes.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    /// Rotates a vector (inline: the transforms' hot paths call it for every point).
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    /// Inverse of a unit quaternion.
    constexpr Quat Inverse() const { return Conjugate(); }
    Quat Normalized() const {
        const float l = std::sqrt(x * x + y * y + z * z + w * w);
        if (l < 1e-12f) return Identity();
        return {x / l, y / l, z / l, w / l};
    }
    /// Euler angles in degrees (z, x, y order as above), each in [0, 360).
    Vec3 EulerAngles() const;
};

/// Angle in degrees between two rotations (0 to 180).
float AngleBetween(Quat a, Quat b);
/// Rotation that turns `from` onto `to` along the shortest arc.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Rotation whose +z looks along `forward` with +y as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
Quat Slerp(Quat a, Quat b, float t);

/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
/// Signed difference b - a of two angles in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

} // namespace sr
