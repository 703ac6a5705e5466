/*
 * Adds the surface, agent and obstacle components to a registry; NavMesh and Crowd are not
 * components and stay out.
 */
#include "host/navigation/NavigationTypes.h"

#include "host/Host.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/navigation/NavMeshSurface.h"

namespace Host {

void RegisterNavigationTypes(Registry& registry) {
    registry.Add<NavMeshSurface>();
    registry.Add<NavMeshAgent>();
    registry.Add<NavMeshObstacle>();
}

} // namespace Host
