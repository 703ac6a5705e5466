#pragma once

#include "creature/Declarations.h"
#include "creature/health/IHealth.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// The creature's life, which is also its size, and the armor that takes hits first. Both are kept in the record.
class Health final : public Host::Component, public IHealth {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IHapticsService& hapticsService,
                   World::ILocationInfoHolder& locationInfoHolder, Creature& creature);

    float CurrentHealth() const override { return _currentHealth; }
    Host::Transform& GetTransform() const override { return Component::GetTransform(); }
    float InitialHealth() const { return _initialHealth; }
    float CurrentHealthPercentage() const { return _currentHealth / _maxHealth; }
    float CurrentArmorPercentage() const;
    bool IsDead() const { return _isDead; }

    float BoostDamageMultiplier() const { return _boostDamageMultiplier; }
    void SetBoostDamageMultiplier(float multiplier) { _boostDamageMultiplier = multiplier; }
    float ArmoryDamageDivider() const { return _armoryDamageDivider; }
    void SetArmoryDamageDivider(float divider) { _armoryDamageDivider = divider; }
    void ChangeState(bool shouldTakeDamage) { _shouldTakeDamage = shouldTakeDamage; }

    /// Gives the health that a level starts with.
    void InitializeHp(bool raiseEvent);
    void TakeDamage(float damage) override;
    void AddHp(float hpAmount) override;
    /// Heals by a fraction of the initial health.
    void AddHpPercentage(float percentage);
    void TopUpHp();
    void AddToMiddle();
    void AddArmor(float armorAmount);
    void ResetArmor();
    /// Dies without telling anybody.
    void Kill();

    void SaveLifeBeforeBonus();
    void TryRestoreLifeBeforeBonus();

    /// The new armor, its fraction of the maximum health, and the signed change.
    Host::Event<float, float, float> ArmorChanged;

private:
    void OnCreate() override;

    float LevelDamageMultiplier() const;
    void SetHealth(float health, float change);
    void RaiseHealthTo(float health);

    float _initialHealth = 100;
    float _maxHealth = 400;
    const Upgrade* _growthSpeedUpgrade = nullptr;
    const Upgrade* _armorUpgrade = nullptr;
    SkinSetting* _defaultSkin = nullptr;
    /// The alternative flow: the default skin's upgrade level gives the health, and kills do not heal.
    bool _newGameBehaviour = false;

    Data::PlayerData* _playerData = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    IHapticsService* _hapticsService = nullptr;
    World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    Creature* _creature = nullptr;
    float _currentHealth = 0;
    float _boostDamageMultiplier = 1;
    float _armoryDamageDivider = 1;
    bool _shouldTakeDamage = true;
    bool _isDead = false;
};

} // namespace Karvel::Scripts::Game::Player
