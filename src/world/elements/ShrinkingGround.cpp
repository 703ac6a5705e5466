/*
 * The component sleeps until the mediator reports the start of the game, then shortens its z scale
 * at every physics step. The speed is worked out afresh each time from the distance between the
 * creature and the edge.
 */
#include "world/elements/ShrinkingGround.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "flow/IGameMediator.h"
#include "host/audio/AudioSource.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// The distances from the edge at which the two authored speeds hold.
constexpr float NearDistance = 3;
constexpr float FarDistance = 10;

} // namespace

void ShrinkingGround::Describe(Host::Fields& fields) {
    fields.Optional("minShrinkSpeed", _minShrinkSpeed);
    fields.Optional("maxShrinkSpeed", _maxShrinkSpeed);
    fields.Required("endPoint", _endPoint);
    fields.Required("audioSource", _audioSource);
}

void ShrinkingGround::Construct(IGameMediator& gameMediator, Player::Creature& creature) {
    _gameMediator = &gameMediator;
    _creature = &creature;
}

void ShrinkingGround::OnCreate() {
    // Death and the end of the level stop only the sound. The component stays enabled, so the
    // ground goes on shrinking.
    const auto fallSilent = [this] { _audioSource->Stop(); };
    _gameMediator->OnGameStarted.Add(this, &ShrinkingGround::OnGameStarted);
    _gameMediator->OnCreatureDied.Add(this, fallSilent);
    _gameMediator->OnLevelEndReached.Add(this, fallSilent);
    SetEnabled(false);
}

void ShrinkingGround::OnPhysicsStep() {
    const float length = GetTransform().LocalScale().z - Host::Time::DeltaTime() * ShrinkSpeed();
    // A step that would reach zero or less is dropped, so the last positive length stays and the
    // scale never collapses or flips.
    if (length > 0) {
        GetTransform().SetLocalScale({1, 1, length});
    }
}

void ShrinkingGround::OnGameStarted() {
    SetEnabled(true);
    _audioSource->Play();
}

float ShrinkingGround::ShrinkSpeed() const {
    // A dead creature no longer drives the speed, wherever its body lies.
    if (_creature->GetHealth().IsDead()) {
        return _minShrinkSpeed;
    }
    const float distance = Host::Distance(_creature->GetTransform().Position(), _endPoint->Position());
    // With the defaults, 3 units give 0.025, 6.5 give 0.0625 and 10 give 0.1. The max keeps a
    // creature closer than 3 units from slowing the ground below the minimum.
    return std::max(CustomExtensions::Remap(distance, NearDistance, FarDistance, _minShrinkSpeed, _maxShrinkSpeed),
                    _minShrinkSpeed);
}

} // namespace Karvel::Scripts::Game::World
