#pragma once

#include "world/enemies/guards/PatrolSettings.h"

namespace Karvel::Scripts::Game::World {

class IDifficultyService;
class IEnemiesFactory;

/// Marks the place of a guard, and holds its path and tuning. The vision is scaled by the current difficulty.
class PatrollingEnemySpawner final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IEnemiesFactory& enemiesFactory, IDifficultyService& difficultyService);

private:
    void OnStart() override;

    Host::Ref<Host::Transform> _spawnPointTransform;
    PatrolSettings _settings;
    IEnemiesFactory* _enemiesFactory = nullptr;
    IDifficultyService* _difficultyService = nullptr;
};

} // namespace Karvel::Scripts::Game::World
