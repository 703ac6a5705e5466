#pragma once

#include "host/Host.h"
#include "world/enemies/EnemyType.h"

namespace Karvel::Scripts::Game::World {

class Attackable;

/// Makes enemies in the outfit of the current location.
class IEnemiesFactory {
public:
    virtual ~IEnemiesFactory() = default;

    /// Null when the location has no template for the kind.
    virtual Attackable* CreateEnemy(EnemyType enemyType, const Host::Vec3& position, const Host::Quat& rotation,
                                    Host::Object& parent) = 0;
};

} // namespace Karvel::Scripts::Game::World
