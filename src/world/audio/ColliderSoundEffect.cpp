/*
 * Answers each contact with one knock, then stays silent for the set delay. The volume is the mean
 * of nearness to the creature and hardness of the hit, up to a ceiling.
 */
#include "world/audio/ColliderSoundEffect.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "host/physics/Contact.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float HearingDistance = 20;
constexpr float HardestSpeed = 5;
constexpr float MaxVolume = 0.6f;

} // namespace

void ColliderSoundEffect::Describe(Host::Fields& fields) {
    fields.Optional("delayBetweenEffect", _delayBetweenEffect);
}

void ColliderSoundEffect::Construct(ISfxPlayer& sfxPlayer, Player::Creature& creature) {
    _sfxPlayer = &sfxPlayer;
    _creature = &creature;
}

void ColliderSoundEffect::OnEnable() {
    _canPlay = true;
    // A rest begun before the component was disabled would otherwise end in the middle of a later
    // rest and cut it short.
    StopAllRoutines();
}

void ColliderSoundEffect::OnContactEnter(const Host::Contact& contact) {
    if (!_canPlay) {
        return;
    }
    const float distance = Host::Distance(GetTransform().Position(), _creature->GetTransform().Position());
    const float nearness = Host::Clamp01(CustomExtensions::Remap(distance, 0, HearingDistance, 1, 0));
    const float hardness = Host::Clamp01(Host::Length(contact.relativeVelocity) / HardestSpeed);
    // At distance 5 and speed 5 the mean of 0.75 and 1 is 0.875, held down to 0.6. Beyond 20 units
    // nearness is 0, yet a hard hit still sounds at 0.5.
    _sfxPlayer->Play(AudioClipType::DecorHit, std::min((nearness + hardness) / 2, MaxVolume));
    StartRoutine(Rest());
}

Host::Routine ColliderSoundEffect::Rest() {
    _canPlay = false;
    co_await Host::Wait(_delayBetweenEffect);
    _canPlay = true;
}

} // namespace Karvel::Scripts::Game::World
