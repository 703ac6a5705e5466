/*
 * Swaps an intact pane for its broken version once, with a haptic tap and a sound. Either
 * something touches the armed pane or a linked window breaks; both ways lead to Explode, which
 * then raises Exploded for windows linked to this one.
 */
#include "world/elements/BreakableWindow.h"

#include "creature/body/Creature.h"
#include "host/physics/Collider.h"
#include "services/runtime/IHapticsService.h"
#include "world/audio/ISfxPlayer.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// Whatever overlaps the pane as the level is built must not break it.
constexpr float ArmingDelay = 1;
constexpr float BreakVolume = 0.8f;

} // namespace

void BreakableWindow::Describe(Host::Fields& fields) {
    fields.Required("fragmentedWindow", _fragmentedWindow);
    fields.Optional("closeWindow", _closeWindow);
}

void BreakableWindow::Construct(IHapticsService& hapticsService, ILocationInfoHolder& locationInfoHolder,
                                ISfxPlayer& sfxPlayer) {
    _hapticsService = &hapticsService;
    _locationInfoHolder = &locationInfoHolder;
    _sfxPlayer = &sfxPlayer;
}

void BreakableWindow::Explode() {
    // The flag is set before the event goes out, so two windows linked to each other stop after
    // one round: the first breaks the second, whose event finds the first already broken.
    if (std::exchange(_didExplode, true)) {
        return;
    }
    GetObject().SetActive(false);
    _hapticsService->Haptic(Host::HapticPreset::LightImpact);
    _fragmentedWindow->SetActive(true);
    _sfxPlayer->Play(AudioClipType::WindowBreak, BreakVolume);
    Exploded.Raise();
}

void BreakableWindow::OnCreate() {
    // The link runs one way, from that window to this one, and does not wait for the arming delay.
    if (_closeWindow) {
        _closeWindow->Exploded.Add(this, &BreakableWindow::Explode);
    }
}

void BreakableWindow::OnStart() {
    StartRoutine(ArmSoon());
}

void BreakableWindow::OnTriggerEnter(Host::Collider& other) {
    // On a bonus level only the creature breaks the pane; elsewhere any collider that enters does.
    if (_active && (!_locationInfoHolder->IsBonusLevel() || other.GetObject().FindInParents<Player::Creature>())) {
        Explode();
    }
}

Host::Routine BreakableWindow::ArmSoon() {
    co_await Host::Wait(ArmingDelay);
    _active = true;
}

} // namespace Karvel::Scripts::Game::World
