/*
 * On start, creates a static shooter at its own position, turned towards the enter listener, then
 * ties the enemy's death to the zone and gives the shooter both listeners.
 */
#include "world/enemies/shooters/StaticShooterSpawner.h"

#include "core/behaviours/TriggerListeners.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/IEnemiesFactory.h"
#include "world/enemies/shooters/StaticShooter.h"

namespace Karvel::Scripts::Game::World {

void StaticShooterSpawner::Describe(Host::Fields& fields) {
    fields.Required("triggerEnterListener", _triggerEnterListener);
    fields.Required("triggerExitListener", _triggerExitListener);
}

void StaticShooterSpawner::OnStart() {
    const Host::Vec3 position = GetTransform().Position();
    const Host::Quat rotation = Host::LookRotation(_triggerEnterListener->GetTransform().Position() - position);
    Attackable* enemy = _enemiesFactory->CreateEnemy(EnemyType::StaticShooter, position, rotation, GetObject());
    if (!enemy) {
        return;
    }
    // Added whether or not the object has a StaticShooter. The handler switches off the enter
    // listener's whole object, not just the listener component.
    enemy->Die.Add(this, [this] { _triggerEnterListener->GetObject().SetActive(false); });
    if (auto* shooter = enemy->GetObject().Find<StaticShooter>()) {
        shooter->Initialize(*_triggerEnterListener, *_triggerExitListener);
    }
}

} // namespace Karvel::Scripts::Game::World
