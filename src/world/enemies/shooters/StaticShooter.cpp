/*
 * Feeds the base shooter from two trigger listeners that Initialize hands over. An entering
 * collider whose object has a health becomes the target, and its exit lets it go. Subscriptions
 * are made in Initialize and dropped on disable.
 */
#include "world/enemies/shooters/StaticShooter.h"

#include "core/behaviours/TriggerListeners.h"
#include "creature/health/IHealth.h"
#include "host/physics/Collider.h"

namespace Karvel::Scripts::Game::World {

void StaticShooter::Initialize(TriggerEnterListener& enterListener, TriggerExitListener& exitListener) {
    _shootZoneEnterListener = &enterListener;
    _shootZoneExitListener = &exitListener;
    enterListener.TriggerEnter.Add(this, &StaticShooter::HandleZoneEntry);
    exitListener.TriggerExit.Add(this, &StaticShooter::HandleZoneExit);
}

void StaticShooter::OnUpdate() {
    // A creature that hides or enters a ninja is switched off, and so leaves the zone without a report.
    if (HasTarget() && !(_targetCollider && _targetCollider->IsActiveAndEnabled())) {
        StopShooting();
    }
}

void StaticShooter::OnDisable() {
    // The listeners are empty if Initialize has not run before the component is disabled.
    if (_shootZoneEnterListener) {
        _shootZoneEnterListener->TriggerEnter.RemoveAll(this);
    }
    if (_shootZoneExitListener) {
        _shootZoneExitListener->TriggerExit.RemoveAll(this);
    }
    Gunner::OnDisable();
}

void StaticShooter::HandleZoneEntry(Host::Collider& other) {
    // The collider is stored only if the target was accepted, so a second visitor cannot replace
    // the one OnUpdate watches for the held target.
    if (StartShooting(other.GetObject().Find<Player::IHealth>(), Draw::AtOnce)) {
        _targetCollider = &other;
    }
}

void StaticShooter::HandleZoneExit(Host::Collider& other) {
    LetGoOf(other.GetObject().Find<Player::IHealth>());
}

} // namespace Karvel::Scripts::Game::World
