/*
 * Declares the animation registration call, needing only a forward-declared Registry.
 */
#pragma once

namespace Host {

class Registry;

void RegisterAnimationTypes(Registry& registry);

} // namespace Host
