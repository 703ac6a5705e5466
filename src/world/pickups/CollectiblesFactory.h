/*
 * Declares the component that implements the pickup factory with a pool and one prefab for each
 * kind. Construct has to run before the first Create call, since the pool pointer starts as null
 * and is dereferenced unchecked.
 */
#pragma once

#include "core/CoreFwd.h"
#include "world/pickups/ICollectiblesFactory.h"

namespace Karvel::Scripts::Game::World {

/// Lends coins and keys from the pool.
class CollectiblesFactory final : public Host::Component, public ICollectiblesFactory {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IPool& pool) { _pool = &pool; }

    Key& CreateKey(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) override;
    Coin& CreateCoin(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) override;
    Coin& CreateCoin(const Host::Vec3& position) override;

private:
    Host::Template<Key> _keyPrefab;
    Host::Template<Coin> _coinPrefab;
    IPool* _pool = nullptr;
};

} // namespace Karvel::Scripts::Game::World
