/*
 * Declares the function that registers the creature's types with a registry.
 */
#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Game::Player {

void RegisterCreatureTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Game::Player
