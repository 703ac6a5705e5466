/*
 * Runs a timed effect: Activate fills the timer, Tick drains it and calls Deactivate when it runs
 * out, and subclasses supply the effect itself.
 */
#include "creature/boosts/BoostBase.h"

#include "creature/body/Creature.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float MinTimeLeft = 0.001f;
}

void BoostBase::Describe(Host::Fields& fields) {
    fields.Optional("duration", _duration);
}

void BoostBase::Initialize(Creature& creature) {
    _creature = &creature;
    // Apply raises Activated again for a carried-over boost, but the timer is not refilled.
    if (IsActivated()) {
        Apply();
    }
}

void BoostBase::Activate() {
    _timeLeft = _duration;
    Apply();
}

void BoostBase::Apply() {
    // Bonus and boss levels hand over no creature: the boost then waits for the next level.
    if (_creature) {
        ActivateBoost(*_creature);
    }
    Activated.Raise();
}

void BoostBase::Deactivate() {
    _timeLeft = 0;
    if (_creature) {
        DeactivateBoost(*_creature);
    }
    Deactivated.Raise();
}

void BoostBase::Tick(float deltaTime) {
    if (_timeLeft < MinTimeLeft) {
        return;
    }
    _timeLeft -= deltaTime;
    // Deactivate zeroes the timer, so later ticks return early and the end is announced once.
    if (_timeLeft < MinTimeLeft) {
        Deactivate();
    }
}

} // namespace Karvel::Scripts::Game::Player
