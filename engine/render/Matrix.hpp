#pragma once
/// 4 x 4 matrices for drawing, stored column by column as OpenGL reads them.

#include "engine/core/Math.hpp"

namespace sr {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    /// Column-major: element (row r, column c) is m[c * 4 + r].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    static Mat4 Scale(Vec3 s);

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    /// Transforms a point (w = 1) and drops w without dividing.
    Vec3 MultiplyPoint(Vec3 p) const;
};

} // namespace sr
