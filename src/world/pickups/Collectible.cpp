/*
 * Takes a pickup from its appearance to its payout. Enabling the object disarms it and starts a
 * routine that arms it after a delay. Collect disarms it again and hands over to the animation,
 * whose completion callback lets the subclass pay out and then puts the object away. The trigger's
 * enabled flag is the only armed state kept.
 */
#include "world/pickups/Collectible.h"

#include "host/physics/Collider.h"
#include "host/render/ParticleSystem.h"
#include "services/runtime/IHapticsService.h"
#include "services/saving/ISaveLoadService.h"
#include "world/audio/ISfxPlayer.h"
#include "world/pickups/CollectAnimation.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float ArmingDelay = 0.2f;

} // namespace

void Collectible::Describe(Host::Fields& fields) {
    fields.Required("collectAnimation", _collectAnimation);
    fields.Required("trigger", _trigger);
    fields.Optional("collectAnimationVfx", _collectAnimationVfx);
}

void Collectible::Construct(IHapticsService& hapticsService, ISfxPlayer& sfxPlayer, ISaveLoadService& saveLoadService,
                            IPool& pool) {
    _hapticsService = &hapticsService;
    _sfxPlayer = &sfxPlayer;
    // Keeps the address of data inside the save service, so that data has to stay in place for as
    // long as this pickup may pay out.
    _playerData = &saveLoadService.PersistentData().PlayerData;
    _pool = &pool;
}

void Collectible::Collect(Host::Transform& collectorTransform) {
    // Comes before the flight, so that the trigger is off while the pickup is on its way.
    SetArmed(false);
    if (_collectAnimationVfx) {
        _collectAnimationVfx->Play();
    }
    _collectAnimation->Play(collectorTransform, {this, &Collectible::OnArrived});
}

bool Collectible::IsArmed() const {
    return _trigger->Enabled();
}

void Collectible::SetArmed(bool isArmed) {
    _trigger->SetEnabled(isArmed);
}

void Collectible::OnEnable() {
    SetArmed(false);
    StartRoutine(ArmSoon());
}

Host::Routine Collectible::ArmSoon() {
    co_await Host::Wait(ArmingDelay);
    SetArmed(true);
}

void Collectible::OnArrived() {
    _sfxPlayer->Play(AudioClipType::CollectFinish, 1);
    _hapticsService->Haptic(Host::HapticPreset::LightImpact);
    ProcessCollection(*_playerData);
    // A pickup that was not made from a prefab has no pool to go back to, so it is only switched
    // off.
    if (OriginalPrefab()) {
        _pool->ReturnComponent(*this);
    } else {
        GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::Game::World
