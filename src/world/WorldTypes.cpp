/*
 * Fills one registry with the world's types, handing it first to the level types and then to the
 * actor types.
 */
#include "world/WorldTypes.h"

#include "host/Host.h"
#include "world/ActorTypes.h"
#include "world/LevelTypes.h"

namespace Karvel::Scripts::Game::World {

void RegisterWorldTypes(Host::Registry& registry) {
    RegisterLevelTypes(registry);
    RegisterActorTypes(registry);
}

} // namespace Karvel::Scripts::Game::World
