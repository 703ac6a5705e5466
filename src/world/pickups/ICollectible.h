#pragma once

namespace Host {
class Transform;
}

namespace Karvel::Scripts::Game::World {

/// What a collector picks up by touching it.
class ICollectible {
public:
    virtual ~ICollectible() = default;

    virtual void Collect(Host::Transform& collectorTransform) = 0;
};

} // namespace Karvel::Scripts::Game::World
