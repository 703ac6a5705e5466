/*
 * Declares the call that registers the physics component types; a forward declaration of Registry
 * is enough for it.
 */
#pragma once

namespace Host {

class Registry;

void RegisterPhysicsTypes(Registry& registry);

} // namespace Host
