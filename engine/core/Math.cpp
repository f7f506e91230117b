#include "engine/core/Math.hpp"

#include <algorithm>

namespace sr {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.Normalized();
    float h = 0.5f * degrees * kDeg2Rad;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
    // Applied z first, then x, then y, about world axes: q = qy * qx * qz. A turn of zero about an
    // axis is the identity and is left out (most turns are about one axis: a spinning pickup).
    Quat q = d.y != 0 ? AngleAxis(d.y, Vec3::Up()) : Identity();
    if (d.x != 0) q = q * AngleAxis(d.x, Vec3::Right());
    if (d.z != 0) q = q * AngleAxis(d.z, Vec3::Forward());
    return q;
}

Vec3 Quat::EulerAngles() const {
    // Rotation matrix R = Ry * Rx * Rz. Its entries:
    //   r12 = -sin(ex), r02 = sin(ey) cos(ex), r22 = cos(ey) cos(ex),
    //   r10 = cos(ex) sin(ez), r11 = cos(ex) cos(ez).
    Quat q = Normalized();
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: pitch of +-90 degrees; put the whole turn into y.
        ex = sx > 0 ? kPi / 2 : -kPi / 2;
        float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

float AngleBetween(Quat a, Quat b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 f = from.Normalized(), t = to.Normalized();
    float d = Dot(f, t);
    if (d > 0.999999f) return Quat::Identity();
    if (d < -0.999999f) {
        Vec3 axis = Cross(Vec3::Right(), f);
        if (axis.LengthSquared() < 1e-6f) axis = Cross(Vec3::Up(), f);
        return Quat::AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(f, t);
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.LengthSquared() < 1e-12f) return Quat::Identity();
    Vec3 r = Cross(up, f).Normalized();
    if (r.LengthSquared() < 1e-12f) return FromToRotation(Vec3::Forward(), f);
    Vec3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float WrapDegrees(float degrees) {
    // Already in range (a spinning pickup's angle, each frame): fmod would give it back as it is.
    if (degrees >= 0.0f && degrees < 360.0f) return degrees;
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f; // fmod of a tiny negative can round up to 360
    return r;
}

float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

} // namespace sr
