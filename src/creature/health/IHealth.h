#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// What bullets, lasers and shooters hurt and watch: the creature, or the ninja it controls.
class IHealth {
public:
    virtual float CurrentHealth() const = 0;
    virtual Host::Transform& GetTransform() const = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void AddHp(float hpAmount) = 0;

    /// The new health, its fraction of the maximum, and the signed change.
    Host::Event<float, float, float> HealthChanged;
    Host::Event<IHealth&> Dying;

protected:
    virtual ~IHealth() = default;
};

} // namespace Karvel::Scripts::Game::Player
