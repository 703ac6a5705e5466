#pragma once

namespace Karvel::Scripts::Game::World {

class KeySpawnArea;

/// Places the level's key in one of the areas that its blocks offer.
class ICollectiblesSpawner {
public:
    virtual ~ICollectiblesSpawner() = default;

    virtual void AddKeySpawnArea(KeySpawnArea& area) = 0;
    virtual void SpawnKeys() = 0;
};

} // namespace Karvel::Scripts::Game::World
