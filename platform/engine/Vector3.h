/*
 * Provides the 3D counterpart of Vector2, with the same split between in-place members and helpers
 * that return new values, plus a cross product. The implicit conversions in both directions live
 * here, so Vector2.h needs to know nothing of this type. Length, distance and normalizing rest on
 * sqrMagnitude, and the tolerant equality uses it on the difference of the two vectors.
 */
#pragma once
#include <cmath>
#include <cstring>

#include "platform/engine/Vector2.h"

namespace engine {

// A 3D vector (positions, directions, scales, Euler angles in degrees). Converts to and
// from Vector2 implicitly (z dropped or 0), so interface points and world positions pass
// between the two without a cast. == compares within a tiny tolerance (squared distance
// below 1e-10).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Left non-explicit on purpose of use: a Vector2 can be passed wherever a Vector3 is taken, as
    // in `v3 += v2`, which leaves z unchanged.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Loses z silently, so a round trip through Vector2 turns (1, 2, 3) into (1, 2, 0). With
    // conversions both ways, a binary + or == between one Vector2 and one Vector3 is ambiguous and
    // needs one side converted explicitly.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This vector scaled to length 1; zero when it is (nearly) zero.
    Vector3 normalized() const {
        float m = magnitude();
        // Lengths of 1e-5 or less give zero, so callers that need a direction must handle a zero
        // result.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters: right() with up() gives (0, 0, 1), which is forward(),
    // and swapping them gives back(). Parallel vectors or a zero vector give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Clamping keeps the result between the ends: t = 1.5 acts as 1. A NaN t fails both
        // comparisons and passes through into the result.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float m = d.magnitude();
        // Within reach the exact target is returned, so repeated steps end there instead of
        // circling it. The zero test also covers a negative maxDistance with both points equal,
        // which would otherwise divide by zero.
        if (m <= maxDistance || m == 0.0f) return target;
        // The share of the way to go: a gap of length 10 and maxDistance 4 give 0.4 of each
        // component.
        float k = maxDistance / m;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }

    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// Two vectors 0.000001 apart on one axis are equal (1e-12), while 0.0001 apart they differ (1e-8).
// Use SameBits where the smallest change must be noticed.
inline bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
// The same three floats, bit for bit (no tolerance; -0 differs from 0, NaN from anything).
inline bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

}  // namespace engine
