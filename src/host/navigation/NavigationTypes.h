/*
 * Declares the function that adds the navigation components to a registry.
 */
#pragma once

namespace Host {

class Registry;

void RegisterNavigationTypes(Registry& registry);

} // namespace Host
