#pragma once
#include <cstring>

#include "platform/engine/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Euler angles are in degrees and apply in Z, X, Y order
// about fixed axes: Euler(x, y, z) rotates a vector first about Z by z, then about X by x,
// then about Y by y. a * b is the rotation b followed by a; q * v rotates v.
// == compares rotations within a tiny tolerance (|dot| above 1 - 1e-6), so q and -q,
// which are the same rotation, compare equal.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // A rotation by angleDegrees about axis (any length but zero; zero gives identity).
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    // The rotation whose forward (+Z) axis points along forward, with up as close to
    // upwards as it can be; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b);
    // The angle in degrees between two rotations (0..180).
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Linear blend along the shorter arc, normalised; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Euler angles in degrees, each in 0 <= angle < 360, such that Euler(eulerAngles())
    // is this rotation.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
};

Quaternion operator*(Quaternion a, Quaternion b);
// Inline: hit tests and the placing of objects on the screen turn vectors by the thousand a frame.
inline Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part of q.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
// The same four floats, bit for bit (q and -q differ here).
inline bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

}  // namespace engine
