#pragma once

#include "host/physics/Collider.h"

namespace Host {

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
    Collider& other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
    /// The other's velocity less this one's, just before they touched.
    Vec3 relativeVelocity;
};

} // namespace Host
