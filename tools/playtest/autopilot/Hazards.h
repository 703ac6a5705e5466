#pragma once

#include <vector>

#include "host/math/Math.h"

namespace Karvel::Playtest {

/// What a player can see to be dangerous at this moment: cones, lasers, watched ground and
/// the patches that static shooters fire into.
class Hazards {
public:
    Hazards();

    /// As FloorMap::Danger.
    float operator()(const Host::Vec3& point) const;

private:
    struct Cone {
        Host::Vec3 eye;
        Host::Vec3 forward;
        float range;
        float cosine;
    };

    struct Area {
        Host::Vec3 centre;
        Host::Vec3 halfSize;
        float danger;
    };

    template <class Component, class Test>
    void AddAreas(float danger, Test test);

    std::vector<Cone> _cones;
    std::vector<Area> _areas;
};

} // namespace Karvel::Playtest
