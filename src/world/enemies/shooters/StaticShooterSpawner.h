#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

class IEnemiesFactory;

/// Marks the place of a static shooter, which faces its zone. The zone goes away when the shooter dies.
class StaticShooterSpawner final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IEnemiesFactory& enemiesFactory) { _enemiesFactory = &enemiesFactory; }

private:
    void OnStart() override;

    Host::Ref<TriggerEnterListener> _triggerEnterListener;
    Host::Ref<TriggerExitListener> _triggerExitListener;
    IEnemiesFactory* _enemiesFactory = nullptr;
};

} // namespace Karvel::Scripts::Game::World
