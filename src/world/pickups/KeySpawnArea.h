/*
 * Holds the candidate points of one area and registers the area with the spawner as soon as
 * Construct runs.
 */
#pragma once

#include <vector>

#include "host/Host.h"
#include "world/pickups/ICollectiblesSpawner.h"

namespace Karvel::Scripts::Game::World {

/// Offers places for the level's key.
class KeySpawnArea final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("spawnPoints", _spawnPoints); }
    void Construct(ICollectiblesSpawner& spawner) { spawner.AddKeySpawnArea(*this); }

    /// Drawn anew at every call.
    Host::Transform& SpawnPoint() const { return *Host::Random::Pick(_spawnPoints); }
    const std::vector<Host::Ref<Host::Transform>>& SpawnPoints() const { return _spawnPoints; }

private:
    // Needs at least one point, because SpawnPoint dereferences whatever is picked from this list.
    std::vector<Host::Ref<Host::Transform>> _spawnPoints;
};

} // namespace Karvel::Scripts::Game::World
