#pragma once

namespace Host {
class Registry;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Registers enemies, their vision and bullets, bosses and ninjas.
void RegisterActorTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Game::World
