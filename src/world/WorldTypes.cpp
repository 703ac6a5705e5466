#include "world/WorldTypes.h"

#include "host/Host.h"
#include "world/ActorTypes.h"

namespace Karvel::Scripts::Game::World {

void RegisterWorldTypes(Host::Registry& registry) {
    RegisterActorTypes(registry);
}

} // namespace Karvel::Scripts::Game::World
