#pragma once

#include "data/PlayerData.h"
#include "world/pickups/Collectible.h"

namespace Karvel::Scripts::Game::World {

/// Counts towards the finish door's lock, and towards the chest room.
class Key final : public Collectible {
private:
    void ProcessCollection(Data::PlayerData& playerData) override { playerData.AddKey(); }
};

} // namespace Karvel::Scripts::Game::World
