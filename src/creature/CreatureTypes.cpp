#include "creature/CreatureTypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

void RegisterCreatureTypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::Game::Player
