/*
 * Builds and multiplies matrices that act on column vectors, so in a product the right-hand matrix
 * applies first. A new Mat4 is the identity, which lets TRS and Scale write only the entries they
 * change.
 */
#include "engine/render/Matrix.hpp"

namespace sr {

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 r;
    // Each column is where a scaled unit axis lands: without rotation, scale (2, 3, 4) puts 2, 3,
    // 4 on the diagonal.
    Vec3 axes[3] = {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0},
                    rotation * Vec3{0, 0, scale.z}};
    for (int c = 0; c < 3; ++c) {
        r.At(0, c) = axes[c].x;
        r.At(1, c) = axes[c].y;
        r.At(2, c) = axes[c].z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // The product goes into a separate matrix because both operands are read until the end.
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k)
            out[row] += At(row, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    return {r.x, r.y, r.z};
}

} // namespace sr
