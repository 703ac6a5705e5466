#pragma once

#include "world/pickups/Collectible.h"

namespace Karvel::Scripts::Game::World {

class CoinSpawnAnimation;

/// Money that lies in a level or drops from an enemy.
class Coin final : public Collectible {
public:
    void Describe(Host::Fields& fields) override;

    /// Jumps to a spot nearby, and cannot be picked up until it has landed.
    void PlaySpawnAnimation();

private:
    void ProcessCollection(Data::PlayerData& playerData) override;

    int _coinsToAdd = 2;
    Host::Ref<CoinSpawnAnimation> _coinSpawnAnimation;
};

} // namespace Karvel::Scripts::Game::World
