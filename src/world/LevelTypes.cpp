/*
 * Enters the level's side of the world in the host registry: sound, difficulty, ground and
 * hazards, the finish, level building, pickups and switches. Alongside the Add calls there is one
 * expander, tied to a key and not to a class. Nothing is kept between calls, and a new class needs
 * its header included as well as its own Add line.
 */
#include "world/LevelTypes.h"

#include "world/audio/AudioSettingsChanger.h"
#include "world/audio/BackgroundMusicPicker.h"
#include "world/audio/ColliderSoundEffect.h"
#include "world/audio/SfxPlayer.h"
#include "world/difficulty/DifficultySetting.h"
#include "world/elements/BreakableWindow.h"
#include "world/elements/DeathZones.h"
#include "world/elements/Debris.h"
#include "world/elements/Floor.h"
#include "world/elements/LaserWall.h"
#include "world/elements/ShrinkingGround.h"
#include "world/finish/FinishDoor.h"
#include "world/finish/FinishDoorLock.h"
#include "world/finish/LevelEndTrigger.h"
#include "world/finish/LevelProgressionHolder.h"
#include "world/levels/BuildingBlock.h"
#include "world/levels/ChildrenScaleRandomizer.h"
#include "world/levels/LevelBlocksFactory.h"
#include "world/levels/LevelBuilder.h"
#include "world/levels/LocationColorsUpdater.h"
#include "world/levels/LocationSettings.h"
#include "world/levels/NewLevelBlocksFactory.h"
#include "world/levels/plans/FloorPlan.h"
#include "world/pickups/Coin.h"
#include "world/pickups/CoinSpawnAnimation.h"
#include "world/pickups/CollectAnimation.h"
#include "world/pickups/CollectiblesFactory.h"
#include "world/pickups/Key.h"
#include "world/pickups/KeySpawnArea.h"
#include "world/switches/CohortSwitches.h"
#include "world/switches/DevelopmentAids.h"
#include "world/switches/LevelSwitches.h"

namespace Karvel::Scripts::Game::World {

void RegisterLevelTypes(Host::Registry& registry) {
    registry.Add<AudioSettingsChanger>();
    registry.Add<BackgroundMusicPicker>();
    registry.Add<ColliderSoundEffect>();
    registry.Add<SfxPlayer>();

    // A group of one, as its header is the only include from the difficulty folder.
    registry.Add<DifficultySetting>();

    registry.Add<BreakableWindow>();
    // Names in this group often differ from their headers: CreatureCliffTrigger, GroundFragmentor,
    // KillEnemyTrigger, MeshRendererEnabler, PlayerFallDeathZone, ScaleDownAndDeactivate and
    // WorldBottom have no include of their own name, so look for them by class.
    registry.Add<CreatureCliffTrigger>();
    registry.Add<Floor>();
    registry.Add<GroundFragmentor>();
    registry.Add<KillEnemyTrigger>();
    registry.Add<LaserWall>();
    registry.Add<MeshRendererEnabler>();
    registry.Add<PlayerFallDeathZone>();
    registry.Add<ScaleDownAndDeactivate>();
    registry.Add<ShrinkingGround>();
    registry.Add<WorldBottom>();

    registry.Add<FinishDoor>();
    registry.Add<FinishDoorLock>();
    registry.Add<LevelEndTrigger>();
    registry.Add<LevelProgressionHolder>();

    registry.Add<BuildingBlock>();
    registry.Add<ChildrenScaleRandomizer>();
    // This and NewLevelBlocksFactory are separate classes with separate entries.
    registry.Add<LevelBlocksFactory>();
    registry.Add<LevelBuilder>();
    registry.Add<LocationColorsUpdater>();
    registry.Add<LocationSettings>();
    registry.Add<NewLevelBlocksFactory>();
    registry.Add<FloorPlanKit>();
    // Unlike Add, this passes a function: ExpandFloorPlan is registered under the key "floorPlan".
    // The compiler does not check the key's spelling, so it must be kept in step by hand wherever
    // it is used.
    registry.AddExpander("floorPlan", ExpandFloorPlan);

    registry.Add<Coin>();
    registry.Add<CoinSpawnAnimation>();
    registry.Add<CollectAnimation>();
    registry.Add<CollectiblesFactory>();
    registry.Add<Key>();
    registry.Add<KeySpawnArea>();

    // None of the classes in this group has a header of its own name; the includes sort them into
    // cohort switches, development aids and level switches.
    registry.Add<ActivateOnlyForCohort>();
    registry.Add<ArmatureRenamer>();
    registry.Add<AssureMoneyForUpgrade>();
    registry.Add<BulletLauncherTester>();
    registry.Add<CreatureSettingsChangerTest>();
    registry.Add<CurrencyStringTester>();
    registry.Add<DeactivateForCohorts>();
    registry.Add<HideAfterLevel>();
    registry.Add<HideBeforeLevel>();
    registry.Add<ReplaceTextAtLevel>();
}

} // namespace Karvel::Scripts::Game::World
