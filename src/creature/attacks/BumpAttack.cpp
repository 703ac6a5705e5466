/*
 * Dashes the creature at its victim and, on arrival, turns the victim into a ragdoll and pushes it
 * along the line of the dash. Perform stops the creature's own movement and starts one tween,
 * whose end calls Hit; Hit gives movement back and calls Complete. The distance at the start sets
 * both the duration and the easing curve.
 */
#include "creature/attacks/BumpAttack.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSystems.h"
#include "host/physics/RigidBody.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float ShortRange = 1;
constexpr float MediumRange = 1.5f;
/// The distance that takes the longer of the two dash durations.
constexpr float LongRange = 2.5f;
constexpr float StopShortBy = 0.5f;
} // namespace

void BumpAttack::Describe(Host::Fields& fields) {
    CreatureAttack::Describe(fields);
    fields.Optional("minMaxMoveDuration", _minMaxMoveDuration);
    fields.Optional("minMaxForce", _minMaxForce);
    fields.Optional("shortRangeCurve", _shortRangeCurve);
    fields.Optional("mediumRangeCurve", _mediumRangeCurve);
    fields.Optional("longRangeCurve", _longRangeCurve);
}

void BumpAttack::Perform(Victim victim) {
    Creature& creature = GetCreature();
    creature.Systems().SetMoving(false);
    victim->PrepareForAttack(World::IAttackable::NoAnimation);

    const Host::Vec3 target = victim->GetTransform().Position();
    const Host::Vec3 toTarget = target - creature.GetTransform().Position();
    const Host::Vec3 direction = Host::Normalized(toTarget);
    const float distance = Host::Length(toTarget);
    // With the default durations of 0.1 and 0.5, a distance of 1.25 is half of LongRange and takes
    // 0.3.
    const float duration =
        CustomExtensions::Remap(distance, 0, LongRange, _minMaxMoveDuration.x, _minMaxMoveDuration.y);
    // The dash stops 0.5 before the victim's position as it was at the start: from 2 away the
    // creature travels 1.5.
    _moveTween.Replace(
        Host::Tweens::Move(&creature, creature.GetTransform(), target - direction * StopShortBy, duration)
            .SetEase(GetEase(distance))
            .OnComplete([this, victim, direction] { Hit(*victim, direction); }));
}

// A distance right on a limit belongs to the longer range: 1 takes the medium curve and 1.5 the
// long one.
const Host::Curve& BumpAttack::GetEase(float distanceToAttackable) const {
    if (distanceToAttackable < ShortRange) {
        return _shortRangeCurve;
    }
    return distanceToAttackable < MediumRange ? _mediumRangeCurve : _longRangeCurve;
}

void BumpAttack::Hit(World::IAttackable& victim, const Host::Vec3& direction) {
    Creature& creature = GetCreature();
    victim.TurnOnRagdoll();
    creature.SfxPlayer().Play(World::AudioClipType::CreatureBump, 1);
    creature.Haptic(Host::HapticPreset::MediumImpact);
    victim.HandleAttack(/*spawnCoins=*/false, /*disable=*/false);
    // The force needs the ragdoll that was turned on above. Its direction was measured before the
    // dash.
    victim.AddForceToRagdoll(direction * Host::Random::Range(_minMaxForce), Host::ForceMode::Force);
    creature.Systems().SetMoving(true);
    Complete();
}

} // namespace Karvel::Scripts::Game::Player
