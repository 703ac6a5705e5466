/*
 * Passes its own transform to the collectible found on an object that enters the trigger, and
 * ignores objects that have none.
 */
#include "creature/behaviours/CollectorBehaviour.h"

#include "host/physics/Collider.h"
#include "world/pickups/ICollectible.h"

namespace Karvel::Scripts::Game::Player {

void CollectorBehaviour::OnTriggerEnter(Host::Collider& other) {
    if (auto* collectible = other.GetObject().Find<World::ICollectible>()) {
        collectible->Collect(GetTransform());
    }
}

} // namespace Karvel::Scripts::Game::Player
