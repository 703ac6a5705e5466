/*
 * Adds the types of the creature code to the registry that the caller passes in, with one
 * templated Add call for each. The calls are grouped by the source folder of the headers, and
 * within a group they run alphabetically, ignoring case. The list is written out by hand, so a
 * class joins it only through a line of its own, and its header must be included above for the
 * name to be known.
 */
#include "creature/CreatureTypes.h"

#include "creature/attacks/AttacksDataInitializer.h"
#include "creature/attacks/BombAttack.h"
#include "creature/attacks/BumpAttack.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/attacks/CreatureBomb.h"
#include "creature/attacks/DecimateAttack.h"
#include "creature/attacks/ElectrocuteAttack.h"
#include "creature/attacks/PusherObject.h"
#include "creature/attacks/ThrowAttacks.h"
#include "creature/behaviours/CollectorBehaviour.h"
#include "creature/behaviours/ControlBehaviour.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "creature/behaviours/MorphObject.h"
#include "creature/body/BodyHeightAdjuster.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/body/CreatureSettings.h"
#include "creature/body/CreatureSettingsChanger.h"
#include "creature/body/CreatureSizeUpdater.h"
#include "creature/body/CreatureSystems.h"
#include "creature/body/VisualTargetSizeUpdater.h"
#include "creature/body/WalkingFloorAdjuster.h"
#include "creature/boosts/Boosts.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/camera/CameraTurning.h"
#include "creature/camera/FollowingCamera.h"
#include "creature/catalogues/CreatureSkinUpdater.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/SkinsDataInitializer.h"
#include "creature/catalogues/Upgrade.h"
#include "creature/catalogues/UpgradesInitializer.h"
#include "creature/fever/FeverColorsChangers.h"
#include "creature/fever/FeverEffects.h"
#include "creature/fever/FeverMode.h"
#include "creature/health/CreatureDeath.h"
#include "creature/health/Health.h"
#include "creature/legs/Hand.h"
#include "creature/legs/Leg.h"
#include "creature/legs/LegAnimationSetting.h"
#include "creature/legs/LegAnimationsUpdater.h"
#include "creature/legs/LegCollisionChecker.h"
#include "creature/legs/LegRenderer.h"
#include "creature/legs/LegUpdaters.h"

namespace Karvel::Scripts::Game::Player {

void RegisterCreatureTypes(Host::Registry& registry) {
    // The nine types here match the nine headers under creature/body by name, so a gap on either
    // side is easy to spot.
    registry.Add<BodyHeightAdjuster>();
    registry.Add<Creature>();
    registry.Add<CreatureMovement>();
    registry.Add<CreatureSettings>();
    registry.Add<CreatureSettingsChanger>();
    registry.Add<CreatureSizeUpdater>();
    registry.Add<CreatureSystems>();
    registry.Add<VisualTargetSizeUpdater>();
    registry.Add<WalkingFloorAdjuster>();

    // Eight types stand against seven headers under creature/legs: LegUpdater and
    // LegUpdaterPrecise have no header of their own name, and LegUpdaters.h has no type of its
    // name here.
    registry.Add<Hand>();
    registry.Add<Leg>();
    registry.Add<LegAnimationSetting>();
    registry.Add<LegAnimationsUpdater>();
    registry.Add<LegCollisionChecker>();
    registry.Add<LegRenderer>();
    registry.Add<LegUpdater>();
    registry.Add<LegUpdaterPrecise>();

    registry.Add<CollectorBehaviour>();
    registry.Add<ControlBehaviour>();
    registry.Add<MorphBehaviour>();
    registry.Add<MorphObject>();

    // Ten types stand against nine headers under creature/attacks. PushThrowAttack and ThrowAttack
    // have no header of their own name, so check the list against class names and not file names.
    registry.Add<AttacksDataInitializer>();
    registry.Add<BombAttack>();
    registry.Add<BumpAttack>();
    registry.Add<CreatureAttackBehaviour>();
    registry.Add<CreatureBomb>();
    registry.Add<DecimateAttack>();
    registry.Add<ElectrocuteAttack>();
    registry.Add<PusherObject>();
    registry.Add<PushThrowAttack>();
    registry.Add<ThrowAttack>();

    registry.Add<CreatureDeath>();
    registry.Add<Health>();

    // Only FeverMode shares its name with a header. Seven types come with three includes, so a new
    // class in one of those headers needs a line here though the includes stay the same.
    registry.Add<FeverBackColorsChanger>();
    registry.Add<FeverCreatureMaterialChanger>();
    registry.Add<FeverMode>();
    registry.Add<FeverModeShadowsChanger>();
    registry.Add<FeverModeWorldVfx>();
    registry.Add<FeverVfxToggler>();
    registry.Add<FeverWallsColorsChanger>();

    // BoostsManager has a header of its own name; the three boosts do not, so another boost may
    // need no new include but still needs its Add call.
    registry.Add<ArmorBoost>();
    registry.Add<BoostsManager>();
    registry.Add<HugeSizeBoost>();
    registry.Add<SpeedBoost>();

    // CameraAngleChanger and CameraRotator likewise have no header of their own name, while
    // FollowingCamera has one.
    registry.Add<CameraAngleChanger>();
    registry.Add<CameraRotator>();
    registry.Add<FollowingCamera>();

    // Names and headers under creature/catalogues match again, five of each.
    registry.Add<CreatureSkinUpdater>();
    registry.Add<SkinsDataInitializer>();
    registry.Add<SkinSetting>();
    registry.Add<Upgrade>();
    registry.Add<UpgradesInitializer>();
}

} // namespace Karvel::Scripts::Game::Player
