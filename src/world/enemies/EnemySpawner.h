#pragma once

#include "host/Host.h"
#include "world/enemies/EnemyType.h"

namespace Karvel::Scripts::Game::World {

class IEnemiesFactory;

/// Marks the place of an enemy that needs no further set-up.
class EnemySpawner final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IEnemiesFactory& enemiesFactory) { _enemiesFactory = &enemiesFactory; }

private:
    void OnStart() override;

    EnemyType _enemyType = EnemyType::RunningDoc;
    IEnemiesFactory* _enemiesFactory = nullptr;
};

} // namespace Karvel::Scripts::Game::World
