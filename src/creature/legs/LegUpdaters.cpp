/*
 * Paces a creature's steps. OnUpdate waits out the stage's delay and then asks the derived
 * scheduler for a step through UpdateLegs, which picks a leg and hands it to TryLeg. The clock
 * restarts only when UpdateLegs returns true.
 */
#include "creature/legs/LegUpdaters.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/legs/Leg.h"

namespace Karvel::Scripts::Game::Player {

void LegScheduler::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("legs", _legs);
    if (_legs.empty()) {
        fields.Fail("there are no legs to schedule");
    }
}

bool LegScheduler::NoLegIsInFront() const {
    return std::ranges::none_of(_legs, [](const auto& leg) { return leg->LegIsInFront(); });
}

void LegScheduler::OnUpdate() {
    const float now = Host::Time::Now();
    // A stage's round is timed for its own speed; a creature that bought more would run ahead of its feet.
    const float delay =
        _creature->CurrentSettings().DelayBetweenLegsUpdate() / _creature->GetCreatureMovement().PaceOverStage();
    if (now - _lastUpdateTime >= delay && UpdateLegs()) {
        _lastUpdateTime = now;
    }
}

bool LegScheduler::TryLeg(Leg& leg) {
    leg.SetNextPointDirection(_nextLegDirection);
    if (!leg.Tick()) {
        return false;
    }
    // Turned only after a step, so a leg that refuses leaves this side to the next one tried.
    _nextLegDirection = -_nextLegDirection;
    return true;
}

// Starts after the leg that stepped last and stops on coming back to it: from index 0 of three
// legs it tries 1, then 2. A fruitless round leaves the index where it was.
bool LegUpdater::UpdateLegs() {
    const std::size_t start = _currentIndex;
    for (SetNextIndex(); _currentIndex != start; SetNextIndex()) {
        Leg& leg = *_legs[_currentIndex];
        if (leg.GetObject().ActiveSelf() && TryLeg(leg)) {
            return true;
        }
    }
    return false;
}

bool LegUpdaterPrecise::UpdateLegs() {
    Leg* longest = nullptr;
    for (const auto& leg : _legs) {
        if (leg->LegIsBehind() &&
            (!longest || (leg->GetObject().ActiveSelf() && leg->LegLength() > longest->LegLength()))) {
            longest = leg.Get();
        }
    }
    // With no leg behind, a random one is tried. The result of the try is ignored, so even a
    // refused step costs the full delay.
    TryLeg(longest ? *longest : *Host::Random::Pick(_legs));
    return true;
}

} // namespace Karvel::Scripts::Game::Player
