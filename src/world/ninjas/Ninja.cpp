/*
 * Runs a ninja's life from takeover to death. StartControl stores the creature and starts a delay,
 * after which TakeControl switches on movement, visibility and attack and lets the creature be
 * carried along. Death comes either through the health's Dying event or through Kill, and both end
 * in HandleDeath, which undoes the takeover and switches the object off.
 */
#include "world/ninjas/Ninja.h"

#include "core/pool/IVfxParticlesSpawner.h"
#include "core/pool/ParticleVfx.h"
#include "host/animation/Animator.h"
#include "host/tweens/Tweens.h"
#include "world/ninjas/NinjaAttackBehaviour.h"
#include "world/ninjas/NinjaHealth.h"
#include "world/ninjas/NinjaMovement.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int StretchTrigger = Host::Animator::Id("Stretch");
/// Less health than this counts as none.
constexpr float DeadHealth = 0.001f;

} // namespace

void Ninja::Describe(Host::Fields& fields) {
    fields.Required("ninjaAttackBehaviour", _ninjaAttackBehaviour);
    fields.Required("ninjaMovement", _ninjaMovement);
    fields.Required("ninjaHealth", _ninjaHealth);
    fields.Required("visionTarget", _visionTarget);
    fields.Required("destroyParticles", _destroyParticles);
    fields.Required("animator", _animator);
    fields.Optional("delayBeforeControl", _delayBeforeControl);
}

void Ninja::Construct(IVfxParticlesSpawner& vfxParticlesSpawner) {
    _vfxParticlesSpawner = &vfxParticlesSpawner;
}

void Ninja::StartControlAnimation() {
    _animator->SetTrigger(StretchTrigger);
}

void Ninja::StartControl(Host::Transform& creatureTransform) {
    _creatureTransform = &creatureTransform;
    // The timer is kept, so that HandleDeath can stop it if the ninja is killed before control
    // begins.
    _delayTween.Replace(Host::Tweens::After(this, _delayBeforeControl, [this] { TakeControl(); }));
}

void Ninja::TakeControl() {
    if (_ninjaHealth->IsDepleted()) {
        // It was shot down during the takeover, when nobody was listening yet.
        HandleDeath();
        return;
    }
    SetSystemsActive(true);
    _ninjaHealth->Dying.Add(this, &Ninja::HandleDeath);
    StartRoutine(CarryCreature());
}

// Runs until the creature's reference is empty or HandleDeath stops all routines.
Host::Routine Ninja::CarryCreature() {
    while (_creatureTransform) {
        _creatureTransform->SetPosition(GetTransform().Position());
        co_await Host::NextFrame();
    }
}

void Ninja::Kill() {
    // The health raises no Dying event when killed this way, so HandleDeath has to be called here.
    _ninjaHealth->Kill();
    HandleDeath();
}

bool Ninja::IsDead() const {
    return _ninjaHealth->CurrentHealth() < DeadHealth;
}

void Ninja::HandleDeath() {
    // Timer, routines and listener go first, so that nothing can hand over control or report the
    // death again.
    _delayTween.Kill();
    StopAllRoutines();
    _ninjaHealth->Dying.RemoveAll(this);
    SetSystemsActive(false);
    _vfxParticlesSpawner->SpawnParticleVfx(_destroyParticles, GetTransform().Position()).Play();
    // Listeners are told while the object is still active.
    Die.Raise();
    GetObject().SetActive(false);
}

void Ninja::SetSystemsActive(bool active) {
    _ninjaMovement->SetEnabled(active);
    _visionTarget->visible = active;
    if (active) {
        _ninjaAttackBehaviour->Activate();
    } else {
        _ninjaAttackBehaviour->Deactivate();
    }
}

} // namespace Karvel::Scripts::Game::World
