/*
 * Adds the entry-point components of both gameplay flows, live and alternative, to the given
 * registry.
 */
#include "flow/FlowTypes.h"

#include "flow/alternative/NewGameplayStateMachine.h"

namespace Karvel::Scripts::Infrastructure {

void RegisterFlowTypes(Host::Registry& registry) {
    registry.Add<Gameplay::GameplayBootstrapper>();
    registry.Add<NewGame::NewInfrastructure::NewGameplayBootstrapper>();
}

} // namespace Karvel::Scripts::Infrastructure
