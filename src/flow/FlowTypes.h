/*
 * Declares the function that registers the component types of the gameplay flows.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Infrastructure {

void RegisterFlowTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Infrastructure
