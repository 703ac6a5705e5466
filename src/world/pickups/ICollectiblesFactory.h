/*
 * Declares the interface through which other code gets keys and coins, by reference and without
 * seeing how they are pooled.
 */
#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

class Coin;
class Key;

/// Takes pickups from the pool and activates them.
class ICollectiblesFactory {
public:
    virtual ~ICollectiblesFactory() = default;

    virtual Key& CreateKey(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) = 0;
    virtual Coin& CreateCoin(const Host::Vec3& position, const Host::Quat& rotation, Host::Transform& parent) = 0;
    // Leaves the rotation and the parent to the implementation.
    virtual Coin& CreateCoin(const Host::Vec3& position) = 0;
};

} // namespace Karvel::Scripts::Game::World
