#include "world/WorldTypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

void RegisterWorldTypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::Game::World
