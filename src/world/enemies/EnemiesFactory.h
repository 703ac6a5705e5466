#pragma once

#include "services/ServicesFwd.h"
#include "world/enemies/IEnemiesFactory.h"

namespace Karvel::Scripts::Game::World {

class ILocationInfoHolder;

/// Picks one of the location's templates for a kind at random and creates it with the scene's services.
class EnemiesFactory final : public Host::Component, public IEnemiesFactory {
public:
    void Construct(Host::Container& container, ILocationInfoHolder& locationInfoHolder,
                   IAssetsProvider& assetsProvider);

    Attackable* CreateEnemy(EnemyType enemyType, const Host::Vec3& position, const Host::Quat& rotation,
                            Host::Object& parent) override;

private:
    Host::Container* _container = nullptr;
    ILocationInfoHolder* _locationInfoHolder = nullptr;
    IAssetsProvider* _assetsProvider = nullptr;
};

} // namespace Karvel::Scripts::Game::World
