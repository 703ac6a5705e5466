/*
 * Declares the single call that registers the regional layer's types.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Regional {

void RegisterRegionalTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Regional
