/*
 * Adds money to the player's data when collected, and bars collection during the spawn jump.
 */
#include "world/pickups/Coin.h"

#include "data/PlayerData.h"
#include "world/pickups/CoinSpawnAnimation.h"

namespace Karvel::Scripts::Game::World {

void Coin::Describe(Host::Fields& fields) {
    Collectible::Describe(fields);
    fields.Optional("coinsToAdd", _coinsToAdd);
    fields.Required("coinSpawnAnimation", _coinSpawnAnimation);
}

void Coin::PlaySpawnAnimation() {
    // Disarmed before the jump starts, since the jump's completion is what arms the coin again.
    SetArmed(false);
    StopAllRoutines();
    _coinSpawnAnimation->Play({this, [this] { SetArmed(true); }});
}

void Coin::ProcessCollection(Data::PlayerData& playerData) {
    playerData.AddCoins(_coinsToAdd);
}

} // namespace Karvel::Scripts::Game::World
