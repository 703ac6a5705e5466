#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/physics/Collider.h"

namespace Host {

struct RaycastHit {
    Collider* collider = nullptr;
    /// The collider's rigid body; null for a static one.
    RigidBody* body = nullptr;
    Vec3 point = Zero;
    Vec3 normal = Up;
    float distance = 0;
};

/// Questions about the enabled colliders as they stand now. Triggers are never found. A cast gives the nearest hit and
/// passes through a collider in which it starts. Its direction may have any length; without one it hits nothing.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask layers = LayerMask::All());

/// The hit's point lies on the collider; its distance is how far the sphere went.
std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask layers = LayerMask::All());

/// Many rays from one origin, far cheaper than a Raycast each. For each of the directions, which have length 1, it
/// writes the distance of the hit, or maxDistance.
void RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance, LayerMask layers,
                std::span<float> distances);

/// Replaces the list's content with the colliders that the sphere touches.
void OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::vector<Collider*>& colliders);

} // namespace Physics
} // namespace Host
