/*
 * Declares the single call that registers both the level and the actor types.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Game::World {

void RegisterWorldTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Game::World
