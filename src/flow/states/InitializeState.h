/*
 * Declares the state that readies a level and keeps references to the services it drives. Enter
 * does the whole job and raises a flag, and Exit lowers it, so that a second entry does not look
 * finished from the start.
 */
#pragma once

#include "flow/states/LevelState.h"

namespace Karvel::Scripts::Game::Player {
class SkinsDataInitializer;
}

namespace Karvel::Scripts::Game::World {
class ICollectiblesSpawner;
class ILevelBuilder;
} // namespace Karvel::Scripts::Game::World

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// Builds the level, while its scene is still being created.
class InitializeState final : public LevelState {
public:
    InitializeState(LevelServices& level, Game::World::ILevelBuilder& levelBuilder,
                    Game::World::ICollectiblesSpawner& collectiblesSpawner, INavMeshBuilder& navMeshBuilder,
                    IUIBlocker& uiBlocker, IPool& pool, Game::Player::SkinsDataInitializer& skinsDataInitializer);

    bool Finished() const { return _finished; }

    void Enter() override;
    void Exit() override { _finished = false; }

private:
    // These services are held by reference and not owned, so each must outlive the state.
    Game::World::ILevelBuilder& _levelBuilder;
    Game::World::ICollectiblesSpawner& _collectiblesSpawner;
    INavMeshBuilder& _navMeshBuilder;
    IUIBlocker& _uiBlocker;
    IPool& _pool;
    Game::Player::SkinsDataInitializer& _skinsDataInitializer;
    // True from the end of Enter until Exit.
    bool _finished = false;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
