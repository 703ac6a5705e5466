/*
 * Switches between wandering and running away, with one of the two enabled at a time until
 * StopBehaviour turns both off. The enter listener starts the flight and records the collider that
 * caused it, and the exit listener ends the flight when that same collider leaves.
 */
#include "world/enemies/runners/RunningDoc.h"

#include "core/behaviours/TriggerListeners.h"
#include "creature/body/Creature.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Collider.h"
#include "world/enemies/runners/IdleAroundBehaviour.h"
#include "world/enemies/runners/RunningAwayBehaviour.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// Only this share of the characters may reach the top speed; the others are held to a fraction of it.
constexpr float FastRunnerChance = 0.3f;
constexpr float SlowRunnerFraction = 0.75f;

} // namespace

void RunningDoc::Describe(Host::Fields& fields) {
    fields.Required("runAwayTriggerEnterListener", _runAwayTriggerEnterListener);
    fields.Required("runAwayTriggerExitListener", _runAwayTriggerExitListener);
    fields.Required("idleAroundBehaviour", _idleAroundBehaviour);
    fields.Required("runningAwayBehaviour", _runningAwayBehaviour);
    fields.Optional("minMaxRunSpeed", _minMaxRunSpeed);
    fields.Required("navMeshAgent", _navMeshAgent);
}

void RunningDoc::OnCreate() {
    // A draw above 0.3 lowers the cap. With the default 2 and 4 it becomes 4 * 0.75 = 3, so the
    // speed falls between 2 and 3, otherwise between 2 and 4.
    const float topSpeed = _minMaxRunSpeed.y * (Host::Random::Value() > FastRunnerChance ? SlowRunnerFraction : 1);
    _navMeshAgent->SetSpeed(Host::Random::Range(_minMaxRunSpeed.x, topSpeed));

    _runAwayTriggerEnterListener->TriggerEnter.Add(this, &RunningDoc::HandleZoneEntry);
    _runAwayTriggerExitListener->TriggerExit.Add(this, &RunningDoc::HandleZoneExit);
    SetFleeing(false);
}

void RunningDoc::StopBehaviour() {
    // The subscriptions go too, since a later zone event would switch a behaviour back on through
    // SetFleeing.
    _runAwayTriggerEnterListener->TriggerEnter.RemoveAll(this);
    _runAwayTriggerExitListener->TriggerExit.RemoveAll(this);
    _idleAroundBehaviour->SetEnabled(false);
    _runningAwayBehaviour->SetEnabled(false);
}

void RunningDoc::HandleZoneEntry(Host::Collider& other) {
    if (auto* creature = other.GetObject().Find<Player::Creature>()) {
        _creatureCollider = &other;
        _runningAwayBehaviour->SetCreature(*creature);
        SetFleeing(true);
    }
}

void RunningDoc::HandleZoneExit(Host::Collider& other) {
    // The collider that entered last is the one that counts, so anything else leaving the zone
    // does not end the flight.
    if (_creatureCollider == &other) {
        _creatureCollider = nullptr;
        SetFleeing(false);
    }
}

void RunningDoc::SetFleeing(bool isFleeing) {
    _idleAroundBehaviour->SetEnabled(!isFleeing);
    // On being enabled, this behaviour sets the destination to its own position, which drops the
    // current walk and lets its next update pick a refuge.
    _runningAwayBehaviour->SetEnabled(isFleeing);
}

} // namespace Karvel::Scripts::Game::World
