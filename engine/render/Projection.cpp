/*
 * Turns a camera's placement and lens into a pixel rectangle, a view matrix and a perspective
 * matrix, then carries world points through them to screen pixels. ScreenProjection works out all
 * three once in its constructor and Project only reads them, while WorldToScreen builds a fresh
 * one per call.
 */
#include "engine/render/Projection.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

PixelRect ViewportPixels(ViewportRect rect, int width, int height) {
    // Edges are rounded, not sizes: on 101 pixels a split at 0.5 puts both neighbours' edge at 51,
    // giving widths 51 and 50.
    auto edge = [](float v, int size) { return std::clamp(int(std::lround(double(v) * size)), 0, size); };
    int x0 = edge(rect.x, width), x1 = edge(rect.x + rect.width, width);
    int y0 = edge(rect.y, height), y1 = edge(rect.y + rect.height, height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
    Quat inv = rotation.Inverse();
    // The inverse-rotated world axes form the columns of the rotation part; negating their z turns
    // forward +z into OpenGL's -z.
    Vec3 axes[3] = {inv * Vec3{1, 0, 0}, inv * Vec3{0, 1, 0}, inv * Vec3{0, 0, 1}};
    Vec3 t = inv * (-position);
    Mat4 v;
    for (int c = 0; c < 3; ++c) {
        v.At(0, c) = axes[c].x;
        v.At(1, c) = axes[c].y;
        v.At(2, c) = -axes[c].z;
    }
    v.At(0, 3) = t.x;
    v.At(1, 3) = t.y;
    v.At(2, 3) = -t.z;
    return v;
}

Mat4 PerspectiveMatrix(float fieldOfView, float aspect, float nearClip, float farClip) {
    float f = 1.0f / std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Mat4 p;
    p.At(0, 0) = f / aspect;
    p.At(1, 1) = f;
    p.At(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    p.At(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
    // Makes clip w equal to minus eye z, the distance ahead that Project divides by.
    p.At(3, 2) = -1;
    p.At(3, 3) = 0;
    return p;
}

ScreenProjection::ScreenProjection(const CameraView& camera, int width, int height)
    : pixels_(ViewportPixels(camera.viewport, width, height)),
      view_(ViewMatrix(camera.position, camera.rotation)) {
    float aspect = pixels_.height > 0 ? float(pixels_.width) / float(pixels_.height) : 1.0f;
    perspective_ = PerspectiveMatrix(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
}

Vec3 ScreenProjection::Project(Vec3 world) const {
    Vec3 eye = view_.MultiplyPoint(world);
    Vec4 clip = perspective_ * Vec4{eye.x, eye.y, eye.z, 1};
    // Keeps a point in the camera's own plane from dividing by zero.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    float nx = clip.x / w, ny = clip.y / w;
    return {float(pixels_.x) + (nx + 1) * 0.5f * float(pixels_.width),
            float(pixels_.y) + (ny + 1) * 0.5f * float(pixels_.height), -eye.z};
}

Vec3 WorldToScreen(const CameraView& camera, Vec3 world, int width, int height) {
    return ScreenProjection(camera, width, height).Project(world);
}

} // namespace sr
