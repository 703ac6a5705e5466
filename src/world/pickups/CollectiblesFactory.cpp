/*
 * Borrows keys and coins from the pool at a given place and switches them on before it hands them
 * out, so callers get pickups that are already active.
 */
#include "world/pickups/CollectiblesFactory.h"

#include "world/pickups/Coin.h"
#include "world/pickups/Key.h"

namespace Karvel::Scripts::Game::World {

namespace {

// For a key that the pool hands over inactive, this also starts the arming delay, through
// Collectible::OnEnable.
template <class Pickup>
Pickup& Activate(Pickup& pickup) {
    pickup.GetObject().SetActive(true);
    return pickup;
}

} // namespace

void CollectiblesFactory::Describe(Host::Fields& fields) {
    fields.Required("keyPrefab", _keyPrefab);
    fields.Required("coinPrefab", _coinPrefab);
}

Key& CollectiblesFactory::CreateKey(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) {
    return Activate(_pool->GetComponent(_keyPrefab, position, rotation, parent));
}

Coin& CollectiblesFactory::CreateCoin(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) {
    return Activate(_pool->GetComponent(_coinPrefab, position, rotation, parent));
}

// Makes the coin a child of the factory itself, without any rotation.
Coin& CollectiblesFactory::CreateCoin(const Host::Vec3& position) {
    return CreateCoin(position, Host::Identity, GetTransform());
}

} // namespace Karvel::Scripts::Game::World
