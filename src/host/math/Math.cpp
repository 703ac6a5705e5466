/*
 * Implements the vector and rotation helpers on top of glm, taking and giving degrees. The
 * rotation functions build on one another: LookRotation falls back on FromToRotation, which uses
 * AngleAxis for a half turn, and RotateTowards combines Angle with Slerp. Inputs without a
 * direction are caught early, before they could turn into not-a-number.
 */
#include "host/math/Math.h"

#include <limits>

namespace Host {
namespace {

/// Rotations whose dot product exceeds this count as one.
constexpr float SameRotationDot = 0.999999f;

Vec3 AnyPerpendicular(const Vec3& direction) {
    // A direction close to the z axis would give a cross product near zero with Forward, so Up
    // takes over there.
    return Normalized(Cross(direction, std::abs(direction.z) < 0.9f ? Forward : Up));
}

float WrapDegrees(float angle) {
    const float wrapped = angle - 360.0f * std::floor(angle / 360.0f);
    // For a tiny negative angle such as -0.000001 the sum rounds to exactly 360, which has to
    // become 0 to stay below 360.
    return wrapped < 360.0f ? wrapped : 0.0f;
}

} // namespace

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    // Clamped as double because float cannot hold the largest int: it would round up to 2147483648
    // and overflow in the cast.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = Distance(from, to);
    // The test for 0 matters when maxDistance is negative, as the first test then fails and the
    // division would be by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the quotient just past 1, where acos gives not-a-number.
    return lengths > TinyLength * TinyLength ? std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadToDeg : 0.0f;
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, hence the factor 2 below.
    const float dot = std::abs(glm::dot(a, b));
    return dot > SameRotationDot ? 0.0f : 2 * std::acos(dot) * RadToDeg;
}

float DeltaAngle(float from, float to) {
    const float delta = WrapDegrees(to - from);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. An exact half turn stays at
    // 180.
    return delta > 180.0f ? delta - 360.0f : delta;
}

Quat Euler(const Vec3& angles) {
    return AngleAxis(angles.y, Up) * AngleAxis(angles.x, Right) * AngleAxis(angles.z, Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * Right;
    const Vec3 forward = rotation * Forward;
    const float level = Length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    // Looking straight up or down, yaw and roll turn about the same axis: it all goes into the yaw.
    if (level > 0.0001f) {
        radians.y = std::atan2(forward.x, forward.z);
        // Both terms carry the cosine of the pitch, which is positive here and cancels out in
        // atan2.
        radians.z = std::atan2(right.y, (rotation * Up).y);
    } else {
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float angle, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Zero ? Identity : glm::angleAxis(angle * DegToRad, direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Zero) {
        return Identity;
    }
    const Vec3 x = Normalized(Cross(up, z));
    // When up runs along the direction it cannot settle the roll, so the direct turn from Forward
    // is used.
    return x == Zero ? FromToRotation(Forward, z) : glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // For opposite directions both parts of the quaternion below come close to zero and leave
    // nothing to normalize.
    if (Dot(a, b) < -SameRotationDot) {
        return AngleAxis(180, AnyPerpendicular(a));
    }
    // With angle a, 1 + cos a and sin a are in the ratio of the cosine and sine of a/2, so
    // normalizing gives the half angle a quaternion needs.
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // Negating one end keeps its rotation but makes the blend take the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

} // namespace Host
