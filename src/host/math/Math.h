#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace Host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

/// Vectors of this length or less have no direction.
inline constexpr float TinyLength = 0.00001f;

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
inline constexpr Quat Identity{1, 0, 0, 0};

/// Unlike std::clamp this accepts crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Halves round to even. Values beyond the range of int give its ends, and not-a-number gives 0.
int RoundToInt(float value);

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return std::sqrt(glm::dot(v, v));
}

template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return Length(b - a);
}

/// Zero for a vector of TinyLength or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > TinyLength ? v / length : glm::vec<N, float>(0);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

constexpr Vec3 WithY(const Vec3& v, float y) {
    return {v.x, y, v.z};
}

/// The vector with its height set to 0.
constexpr Vec3 Flat(const Vec3& v) {
    return WithY(v, 0);
}

/// A steering axis, or any point of a plane, laid on the ground: (x, 0, y).
constexpr Vec3 OnGround(const Vec2& v) {
    return {v.x, 0, v.y};
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);

/// The unsigned angle between two vectors; 0 when either has no length.
float Angle(const Vec3& a, const Vec3& b);

/// The angle between two rotations; 0 when they all but coincide.
float Angle(const Quat& a, const Quat& b);

/// The shortest signed turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// Turns about z, then x, then y.
Quat Euler(const Vec3& angles);

/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float angle, const Vec3& axis);

/// Points the z axis along a direction; the identity for a direction without length.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);

Quat FromToRotation(const Vec3& from, const Vec3& to);

/// Both interpolations of rotations take the shorter way and clamp their factor.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle);

} // namespace Host
