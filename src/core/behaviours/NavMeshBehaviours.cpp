/*
 * Bakes a navigation mesh on request through an authored surface, and separately sets an agent's
 * avoidance priority once, at creation.
 */
#include "core/behaviours/NavMeshBehaviours.h"

#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface.h"

namespace GameCore::Scripts::Utilities::NavMeshes {

void NavMeshBuilder::Describe(Host::Fields& fields) {
    fields.Required("navMeshSurface", _navMeshSurface);
}

void NavMeshBuilder::Build() {
    _navMeshSurface->BuildNavMesh();
}

void NavAgentPriorityRandomizer::Describe(Host::Fields& fields) {
    fields.Optional("minPriority", _minPriority);
    fields.Optional("maxPriority", _maxPriority);
    fields.Required("navMeshAgent", _navMeshAgent);
}

void NavAgentPriorityRandomizer::OnCreate() {
    // With the defaults of 0 and 100 the draw gives 0 to 99, because the upper bound is left out.
    _navMeshAgent->SetAvoidancePriority(Host::Random::Range(_minPriority, _maxPriority));
}

} // namespace GameCore::Scripts::Utilities::NavMeshes
