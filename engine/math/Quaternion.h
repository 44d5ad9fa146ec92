/*
 * Represents rotations and converts them to and from axis and angle, Euler angles and a look
 * direction. Products compose rotations and also turn vectors. The formulas rely on unit length,
 * which the four-float constructor doesn't enforce; Normalized restores it.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion; Euler angles in degrees applied in the order Z, X, Y (the phone engine's order).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        // A quaternion holds half the angle, since rotating a vector applies it twice.
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }

    static Quaternion Euler(float ex, float ey, float ez) {
        Quaternion qx = AngleAxis(ex, Vector3::Right());
        Quaternion qy = AngleAxis(ey, Vector3::Up());
        Quaternion qz = AngleAxis(ez, Vector3::Forward());
        // The rightmost factor acts on a vector first.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    // Same result as q * v * q⁻¹ with fewer multiplications, for unit quaternions only. A 90
    // degree turn about Y takes (0, 0, 1) to (1, 0, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // This is the conjugate, which equals the inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A length near zero gives no usable rotation, so identity replaces the division.
        if (m < 1e-9f) return Identity();
        return {x / m, y / m, z / m, w / m};
    }

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    static float Angle(const Quaternion& a, const Quaternion& b) {
        // q and -q are the same rotation, hence the absolute value. The cap keeps rounding from
        // pushing acos out of its domain.
        float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
        // Near 1 acos magnifies rounding errors, so angles below about 0.16 degrees read as 0.
        return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float d = Dot(a, b);
        // Negating one end keeps its rotation but makes the blend take the shorter arc.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // For nearly equal rotations sin(th) approaches zero and the division below would lose
        // precision, so blend linearly and restore unit length.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}.Normalized();
        }
        float th = std::acos(d);
        float s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }

    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() < 1e-12f) return Identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        // A forward parallel to up gives no cross product. With the default up, forward is then
        // vertical and the X axis is perpendicular to it.
        if (r.SqrMagnitude() < 1e-12f) r = Vector3::Right();
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix columns r, u, f to quaternion.
        float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
        float tr = m00 + m11 + m22;
        Quaternion q;
        // Each branch takes the root for a component that is large enough to divide by. A half
        // turn about Y has diagonal (-1, 1, -1) and trace -1, where this root would be 0; the m11
        // branch gets s = 4 and y = 1.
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

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const {
        // Inverse of Y * X * Z.
        float sinx = 2.0f * (w * x - y * z);
        float ex;
        // Rounding can carry the sine past 1 when pitch is vertical, and asin would return NaN.
        if (std::fabs(sinx) >= 1.0f) ex = std::copysign(90.0f, sinx);
        else ex = std::asin(sinx) * Mathf::Rad2Deg;
        float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        auto wrap = [](float a) { return Mathf::Repeat(a, 360.0f); };
        // Negative angles move up a turn: -90 becomes 270.
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

}  // namespace engine
