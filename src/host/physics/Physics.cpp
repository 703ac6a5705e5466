/*
 * Answers casts and overlap queries against the colliders of the current run's physics world.
 * Raycast and SphereCast share NearestAlong, which prepares the direction and bounds and turns the
 * nearest impact into a hit, while they supply the test against a single shape. RaycastFan and
 * OverlapSphere go through the candidates within their bounds themselves and write into storage
 * that the caller owns.
 */
#include "host/physics/Physics.h"

#include "host/base/Fault.h"
#include "host/engine/PerRun.h"
#include "host/physics/geometry/RayTarget.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host::Physics {
namespace {

/// Longer casts, such as endless ones, are cut to this.
constexpr float LongestCast = 10000;

const ColliderIndex& Colliders() {
    return PerRun<PhysicsWorld>().CurrentIndex();
}

/// The cast is a function of an obstacle's shape, the direction with length 1, and the distance left.
template <class Cast>
std::optional<RaycastHit> NearestAlong(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                       LayerMask layers, const Cast& cast) {
    const Vec3 unit = Normalized(direction);
    // An endless cast has to be cut before the bounds are made: infinity times a direction
    // component of 0 is not a number.
    const float length = std::min(maxDistance, LongestCast);
    // Without a direction or a length there is nothing to hit.
    if (unit == Zero || length <= 0) {
        return std::nullopt;
    }
    // The bounds are grown by the radius because a sphere also meets what lies beside the path of
    // its centre. A ray passes 0.
    const auto hit = Colliders().Nearest(
        Bounds::Between(origin, origin + unit * length).Grown(radius), layers, length,
        [&](const ColliderProxy& collider, float reach) { return cast(collider.GetShape(), unit, reach); });
    if (!hit) {
        return std::nullopt;
    }
    // A static collider has no body, and the hit then carries null for it.
    const BodyProxy* body = hit->collider->Body();
    return RaycastHit{&hit->collider->GetCollider(), body ? &body->GetBody() : nullptr, hit->point, hit->normal,
                      hit->distance};
}

} // namespace

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers) {
    return NearestAlong(origin, 0, direction, maxDistance, layers,
                        [&](const Shape& obstacle, const Vec3& unit, float reach) {
                            return RayTarget(obstacle, origin).Cast(unit, reach);
                        });
}

std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask layers) {
    const Shape sphere = Shape::Sphere(origin, radius);
    return NearestAlong(
        origin, radius, direction, maxDistance, layers, [&](const Shape& obstacle, const Vec3& unit, float reach) {
            // A negative distance means that the sphere overlaps the obstacle at its start. Such
            // an obstacle is passed over, so the cast can still find one further on; one that is
            // just touched, at 0, is swept against.
            return Separate(sphere, obstacle).distance < 0 ? std::nullopt : Sweep(sphere, unit, reach, obstacle);
        });
}

void RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance, LayerMask layers,
                std::span<float> distances) {
    // Checked before anything is written, so a failed call leaves the distances as they were.
    // Surplus room at the end is left untouched.
    if (distances.size() < directions.size()) {
        throw Fault("a fan of rays has more directions than room for distances");
    }
    Bounds bounds{origin, origin};
    for (std::size_t i = 0; i < directions.size(); ++i) {
        // Unlike NearestAlong, this takes directions and distance as they come: a direction of
        // length 2 stretches the bounds to twice maxDistance.
        bounds = bounds.Joined(Bounds::Between(origin, origin + directions[i] * maxDistance));
        distances[i] = maxDistance;
    }
    // One pass through the index serves the whole fan. Each ray hands its distance so far to the
    // next collider and keeps the answer, and a ray that meets no candidate keeps maxDistance.
    Colliders().ForEachSolid(bounds, layers, [&](const ColliderProxy& collider) {
        const RayTarget target(collider.GetShape(), origin);
        for (std::size_t i = 0; i < directions.size(); ++i) {
            distances[i] = target.Reach(directions[i], distances[i]);
        }
    });
}

void OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::vector<Collider*>& colliders) {
    const Shape sphere = Shape::Sphere(center, radius);
    // What the vector held before is dropped, so a caller can use the same one for many queries.
    colliders.clear();
    Colliders().ForEachSolid(sphere.GetBounds(), layers, [&](const ColliderProxy& collider) {
        // The bounds are a box and let in more than the sphere touches: with radius 1, a point at
        // (0.9, 0.9, 0) from the centre is inside the box but about 1.27 away. A mere touch, at 0,
        // counts as overlap.
        if (Separate(sphere, collider.GetShape()).distance <= 0) {
            colliders.push_back(&collider.GetCollider());
        }
    });
}

} // namespace Host::Physics
