#pragma once

#include <vector>

#include "host/base/Ref.h"
#include "world/pickups/ICollectiblesSpawner.h"

namespace Karvel::Scripts::Game::World {

class ICollectiblesFactory;

/// Puts one key at a random point of a random area, and uses each area once.
class CollectiblesSpawner final : public ICollectiblesSpawner {
public:
    explicit CollectiblesSpawner(ICollectiblesFactory& collectiblesFactory)
        : _collectiblesFactory(collectiblesFactory) {}

    void AddKeySpawnArea(KeySpawnArea& area) override;
    void SpawnKeys() override;

private:
    std::vector<Host::Ref<KeySpawnArea>> _keySpawnPoints;
    ICollectiblesFactory& _collectiblesFactory;
};

} // namespace Karvel::Scripts::Game::World
