/*
 * Declares the registration step for core components that RegisterGameTypes calls.
 */
#pragma once

namespace Host {
class Registry;
}

namespace GameCore {

void RegisterCoreTypes(Host::Registry& registry);

} // namespace GameCore
