/*
 * Offers one call that registers the UI's component types.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::UI {

void RegisterUITypes(Host::Registry& registry);

} // namespace Karvel::Scripts::UI
