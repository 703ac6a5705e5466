#pragma once

#include "host/physics/world/ColliderIndex.h"

namespace Host {

/// Two colliders. Pairs are told of in the order of their keys, which is the order in which the colliders came.
struct ColliderPair {
    std::uint64_t Key() const { return std::uint64_t{first.id} << 32 | second.id; }

    ColliderHandle first;
    ColliderHandle second;
};

/// Finds out who is in which trigger, and tells of the difference to the step before.
class TriggerReporter {
public:
    void Collect(const ColliderIndex& index);
    void Deliver();

private:
    std::vector<ColliderPair> _before;
    std::vector<ColliderPair> _now;
};

/// Gathers the contacts of a step, simulated or swept, and tells both sides.
class ContactReporter {
public:
    /// The normal points away from the other collider; the velocity is the first one's.
    void Report(const ColliderProxy& collider, const ColliderProxy& other, const Vec3& point, const Vec3& normal,
                const Vec3& velocity, bool isAwake = true);
    void Deliver();

private:
    /// As the pair's first collider sees it.
    struct Touch : ColliderPair {
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        bool isAwake;
    };

    static void Tell(const Touch& touch, bool isNew);
    static Touch Reversed(const Touch& touch);

    std::vector<Touch> _before;
    std::vector<Touch> _now;
    std::vector<Touch> _reported;
};

/// That of the collider's body; zero without one.
Vec3 VelocityOf(const ColliderProxy& collider);

} // namespace Host
