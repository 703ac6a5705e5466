#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Game::World {

/// Levels and what lies in them, but for their people.
void RegisterLevelTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Game::World
