#pragma once

#include "host/math/Math.h"

namespace Karvel::Scripts::Game::World {

/// Something that is fired.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual void Launch(const Host::Vec3& targetPosition) = 0;
};

/// Hands out bullets that are ready to be launched.
class IProjectilesFactory {
public:
    virtual ~IProjectilesFactory() = default;

    virtual IProjectile& CreateBullet(const Host::Vec3& startPosition) = 0;
    virtual IProjectile& CreateBossBullet(const Host::Vec3& startPosition) = 0;
};

} // namespace Karvel::Scripts::Game::World
