/*
 * Declares the registration of the tween components against a forward-declared registry.
 */
#pragma once

namespace Host {

class Registry;

void RegisterTweenTypes(Registry& registry);

} // namespace Host
