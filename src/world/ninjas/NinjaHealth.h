#pragma once

#include "creature/health/IHealth.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {

/// The health of a ninja, which takes the hits while the creature is inside it.
class NinjaHealth final : public Host::Component, public Player::IHealth {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService) { _hapticsService = &hapticsService; }

    float CurrentHealth() const override { return _currentHealth; }
    Host::Transform& GetTransform() const override { return Component::GetTransform(); }
    void TakeDamage(float damage) override;
    void AddHp(float hpAmount) override;

    float CurrentHealthPercentage() const { return _currentHealth / _initialHealth; }
    bool IsDead() const { return _isDead; }
    /// True once no health worth the name is left.
    bool IsDepleted() const;

    /// Tells nobody.
    void Kill();
    void InitializeHp() { _currentHealth = _initialHealth; }
    void ChangeState(bool shouldTakeDamage) { _shouldTakeDamage = shouldTakeDamage; }

private:
    void OnCreate() override { InitializeHp(); }

    void Change(float amount);

    float _initialHealth = 100;
    IHapticsService* _hapticsService = nullptr;
    float _currentHealth = 0;
    bool _isDead = false;
    bool _shouldTakeDamage = true;
};

} // namespace Karvel::Scripts::Game::World
