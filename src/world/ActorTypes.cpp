/*
 * Adds one registry entry per class through a template call, and keeps no state of its own. Each
 * class is a template argument, so its header has to be included here, and the groups follow the
 * folders of those headers. A new class therefore needs both its include and its Add line. The
 * classes for the level itself go through RegisterLevelTypes instead.
 */
#include "world/ActorTypes.h"

#include "world/bosses/BossBulletLauncher.h"
#include "world/bosses/BossEnemy.h"
#include "world/bosses/BossPosition.h"
#include "world/bosses/BossShootBehaviour.h"
#include "world/bosses/RotateInPlaceBehaviour.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/EnemiesFactory.h"
#include "world/enemies/EnemySpawner.h"
#include "world/enemies/WalkAnimators.h"
#include "world/enemies/cameras/AlertCameraVisual.h"
#include "world/enemies/cameras/CameraVision.h"
#include "world/enemies/cameras/CameraVisionMover.h"
#include "world/enemies/guards/Enemy.h"
#include "world/enemies/guards/PatrollerCulling.h"
#include "world/enemies/guards/PatrollingEnemy.h"
#include "world/enemies/guards/PatrollingEnemyShooter.h"
#include "world/enemies/guards/PatrollingEnemySpawner.h"
#include "world/enemies/runners/IdleAroundBehaviour.h"
#include "world/enemies/runners/RotateAwayFromCreature.h"
#include "world/enemies/runners/RunningAwayBehaviour.h"
#include "world/enemies/runners/RunningDoc.h"
#include "world/enemies/shooters/StaticShooter.h"
#include "world/enemies/shooters/StaticShooterAnimator.h"
#include "world/enemies/shooters/StaticShooterSpawner.h"
#include "world/ninjas/IncreaseYScaleForNinja.h"
#include "world/ninjas/Ninja.h"
#include "world/ninjas/NinjaAttackBehaviour.h"
#include "world/ninjas/NinjaHealth.h"
#include "world/ninjas/NinjaMovement.h"
#include "world/projectiles/Bullet.h"
#include "world/projectiles/ProjectileFactory.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/NoiseZone.h"
#include "world/vision/TimedDestroyer.h"
#include "world/vision/VisionCone.h"
#include "world/vision/VisionConeMaterialUpdater.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

void RegisterActorTypes(Host::Registry& registry) {
    // Within each group the names run alphabetically, which makes a missing or doubled entry easy
    // to spot.
    registry.Add<Attackable>();
    // This and NavMeshAgentWalkAnimator have no header of their own name; WalkAnimators.h is the
    // include that covers them.
    registry.Add<CharacterControllerWalkAnimator>();
    registry.Add<EnemiesFactory>();
    registry.Add<EnemySpawner>();
    registry.Add<NavMeshAgentWalkAnimator>();

    // PatrollingEnemyShooter and PatrollingEnemySpawner belong to this group and not to the
    // StaticShooter one below, which has a spawner of its own.
    registry.Add<Enemy>();
    registry.Add<PatrollerCulling>();
    registry.Add<PatrollingEnemy>();
    registry.Add<PatrollingEnemyShooter>();
    registry.Add<PatrollingEnemySpawner>();

    registry.Add<StaticShooter>();
    registry.Add<StaticShooterAnimator>();
    registry.Add<StaticShooterSpawner>();

    registry.Add<IdleAroundBehaviour>();
    registry.Add<RotateAwayFromCreature>();
    registry.Add<RunningAwayBehaviour>();
    registry.Add<RunningDoc>();

    // The headers for these lie under enemies/cameras, while the group after them comes from
    // world/vision. CameraVision and EnemyVision are separate classes, so each needs its own
    // entry.
    registry.Add<AlertCameraVisual>();
    registry.Add<CameraVision>();
    registry.Add<CameraVisionMover>();

    registry.Add<EnemyVision>();
    registry.Add<NoiseZone>();
    registry.Add<TimedDestroyer>();
    registry.Add<VisionCone>();
    registry.Add<VisionConeMaterialUpdater>();
    registry.Add<VisionTarget>();

    // BossBulletLauncher is not listed here, because its header lies with the bosses.
    registry.Add<Bullet>();
    registry.Add<ProjectileFactory>();

    registry.Add<BossBulletLauncher>();
    registry.Add<BossEnemy>();
    registry.Add<BossPosition>();
    registry.Add<BossShootBehaviour>();
    registry.Add<RotateInPlaceBehaviour>();

    registry.Add<IncreaseYScaleForNinja>();
    registry.Add<Ninja>();
    registry.Add<NinjaAttackBehaviour>();
    registry.Add<NinjaHealth>();
    registry.Add<NinjaMovement>();
}

} // namespace Karvel::Scripts::Game::World
