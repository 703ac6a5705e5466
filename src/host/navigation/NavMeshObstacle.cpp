/*
 * Enters the obstacle in the run's Crowd while it is enabled. The crowd reads position and radius
 * anew in each update, so a moved or rescaled object needs no further call.
 */
#include "host/navigation/NavMeshObstacle.h"

#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/navigation/Crowd.h"

namespace Host {

void NavMeshObstacle::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
}

Vec3 NavMeshObstacle::Position() const {
    return GetTransform().Position();
}

float NavMeshObstacle::Radius() const {
    const Vec3 scale = GetTransform().Scale();
    // The larger horizontal scale counts, as the cylinder is round; height has no say. A radius of
    // 0.5 at scale (2, 5, 1) gives 1.
    return _radius * std::max(scale.x, scale.z);
}

void NavMeshObstacle::OnEnable() {
    PerRun<Crowd>().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    PerRun<Crowd>().Remove(*this);
}

} // namespace Host
