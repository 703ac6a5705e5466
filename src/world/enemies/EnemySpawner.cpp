/*
 * On start it creates one enemy at its own position and as its own child, with identity rotation
 * passed whatever way the marker faces.
 */
#include "world/enemies/EnemySpawner.h"

#include "world/enemies/IEnemiesFactory.h"

namespace Karvel::Scripts::Game::World {

void EnemySpawner::Describe(Host::Fields& fields) {
    fields.Required("enemyType", _enemyType);
}

void EnemySpawner::OnStart() {
    _enemiesFactory->CreateEnemy(_enemyType, GetTransform().Position(), Host::Identity, GetObject());
}

} // namespace Karvel::Scripts::Game::World
