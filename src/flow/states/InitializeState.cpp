/*
 * Prepares a level in one pass through Enter: the player's level data is reset, skins and the pool
 * are readied, the level is built, and its navigation mesh and keys follow. Finished turns true
 * only after the last of these steps.
 */
#include "flow/states/InitializeState.h"

#include "core/behaviours/NavMeshBehaviours.h"
#include "core/pool/IPool.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/catalogues/SkinsDataInitializer.h"
#include "services/input/IUIBlocker.h"
#include "world/levels/ILevelBuilder.h"
#include "world/pickups/ICollectiblesSpawner.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

InitializeState::InitializeState(LevelServices& level, Game::World::ILevelBuilder& levelBuilder,
                                 Game::World::ICollectiblesSpawner& collectiblesSpawner,
                                 INavMeshBuilder& navMeshBuilder, IUIBlocker& uiBlocker, IPool& pool,
                                 Game::Player::SkinsDataInitializer& skinsDataInitializer)
    : LevelState(level),
      _levelBuilder(levelBuilder),
      _collectiblesSpawner(collectiblesSpawner),
      _navMeshBuilder(navMeshBuilder),
      _uiBlocker(uiBlocker),
      _pool(pool),
      _skinsDataInitializer(skinsDataInitializer) {}

void InitializeState::Enter() {
    _level.Player.ResetDataForNewLevel();
    _skinsDataInitializer.InitializeSkinsData();
    _pool.Replenish();
    _levelBuilder.BuildLevel();
    // Follows BuildLevel, so that the new level is in place when its navigation mesh is built.
    _navMeshBuilder.Build();
    _collectiblesSpawner.SpawnKeys();
    _uiBlocker.UnblockCompletely();
    // Boosts are set up for this level's creature under the same condition that
    // PlayingState::Update checks before ticking them.
    if (_level.AllowsBoosts()) {
        _level.Boosts.InitializeBoosts(_level.Creature);
    }
    _finished = true;
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
