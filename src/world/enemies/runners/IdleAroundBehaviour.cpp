/*
 * Sends the agent to a random navigation point around itself, then waits a random time before the
 * next. Arrival is not checked, so a new destination can cut a walk short.
 */
#include "world/enemies/runners/IdleAroundBehaviour.h"

#include "core/CustomExtensions.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"

namespace Karvel::Scripts::Game::World {

void IdleAroundBehaviour::Describe(Host::Fields& fields) {
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Optional("minMaxIdleRadius", _minMaxIdleRadius);
    fields.Optional("minMaxDelayBetweenWalks", _minMaxDelayBetweenWalks);
}

void IdleAroundBehaviour::OnCreate() {
    _currentSetTimeInterval = Host::Random::Range(_minMaxDelayBetweenWalks);
}

void IdleAroundBehaviour::OnUpdate() {
    // With a walk set at 10 and an interval of 3, nothing happens before 13. A disabled agent
    // leaves the timer alone, so an overdue walk starts once it is enabled.
    if (Host::Time::Now() < _lastSetTime + _currentSetTimeInterval || !_navMeshAgent->Enabled()) {
        return;
    }
    const float radius = Host::Random::Range(_minMaxIdleRadius);
    _navMeshAgent->SetDestination(
        CustomExtensions::RandomNavPointInRadius(GetTransform().Position(), radius, Host::Navigation::AllAreas));
    _lastSetTime = Host::Time::Now();
    _currentSetTimeInterval = Host::Random::Range(_minMaxDelayBetweenWalks);
}

} // namespace Karvel::Scripts::Game::World
