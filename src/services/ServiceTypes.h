/*
 * Declares the single call that adds the service types to a registry.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Services {

void RegisterServiceTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Services
