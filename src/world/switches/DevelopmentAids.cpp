/*
 * Gives each of four small components one action to run by hand: prefixing bone names, firing a
 * bullet, changing a creature's settings and logging a formatted amount. The launcher uses the
 * projectile factory, so its shots take the same path as any other bullet from there.
 */
#include "world/switches/DevelopmentAids.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSettings.h"
#include "world/projectiles/IProjectilesFactory.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr const char* BonePrefix = "mixamorig:";

// Goes depth first and leaves the object it starts from unchanged. A child named Hips becomes
// mixamorig:Hips, and each further run adds the prefix again, so one run per armature is enough.
void PrefixDescendants(const Host::Object& parent) {
    for (Host::Object* child : parent.Children()) {
        child->SetName(BonePrefix + child->Name());
        PrefixDescendants(*child);
    }
}

} // namespace

void ArmatureRenamer::Rename() {
    PrefixDescendants(GetObject());
}

void BulletLauncherTester::Describe(Host::Fields& fields) {
    fields.Required("targets", _targets);
}

void BulletLauncherTester::LaunchBullet() {
    // The position is read once, so the bullet does not follow a target that moves after the shot.
    const Host::Vec3 target = Host::Random::Pick(_targets)->Position();
    _projectilesFactory->CreateBullet(GetTransform().Position()).Launch(target);
}

void CreatureSettingsChangerTest::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("creatureSettings", _creatureSettings);
}

void CreatureSettingsChangerTest::ChangeSettings() {
    _creature->SetCurrentSettings(*_creatureSettings);
}

void CurrencyStringTester::Describe(Host::Fields& fields) {
    fields.Required("amount", _amount);
}

void CurrencyStringTester::Convert() const {
    Host::Log::Info(CustomExtensions::CurrencyPrettyString(_amount));
}

} // namespace Karvel::Scripts::Game::World
