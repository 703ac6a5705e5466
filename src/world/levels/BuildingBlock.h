#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// The root of a start, level or finish block.
class BuildingBlock final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("endPointTransform", _endPointTransform); }

    /// Where the next block attaches.
    Host::Vec3 EndPointPosition() const { return _endPointTransform->Position(); }

private:
    Host::Ref<Host::Transform> _endPointTransform;
};

} // namespace Karvel::Scripts::Game::World
