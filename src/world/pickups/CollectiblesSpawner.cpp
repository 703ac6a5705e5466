/*
 * Gathers the areas that register themselves, then has the factory place a key in one of them.
 * Areas have to be added before SpawnKeys runs, since with an empty list it logs an error and
 * places nothing.
 */
#include "world/pickups/CollectiblesSpawner.h"

#include "world/pickups/ICollectiblesFactory.h"
#include "world/pickups/KeySpawnArea.h"

namespace Karvel::Scripts::Game::World {

void CollectiblesSpawner::AddKeySpawnArea(KeySpawnArea& area) {
    _keySpawnPoints.emplace_back(&area);
}

void CollectiblesSpawner::SpawnKeys() {
    if (_keySpawnPoints.empty()) {
        Host::Log::Error("There can't be less then 3 key points on a level");
        return;
    }
    const auto area = _keySpawnPoints.begin() + Host::Random::Range(0, static_cast<int>(_keySpawnPoints.size()));
    Host::Transform& point = (*area)->SpawnPoint();
    _collectiblesFactory.CreateKey(point.Position(), Host::Identity, point);
    // Comes last, because erasing invalidates the iterator. An area that was added twice can still
    // be drawn a second time.
    _keySpawnPoints.erase(area);
}

} // namespace Karvel::Scripts::Game::World
