/*
 * Keeps the creature's health and armor, from the amount a level starts with, through hits and
 * healing, to death. InitializeHp picks the starting amount; hits and heals go through SetHealth,
 * which clamps the value, writes it to the record and then raises HealthChanged. Armor lives in
 * the record alone. Construct must run before OnCreate, which sets up the health at once.
 */
#include "creature/health/Health.h"

#include "creature/body/Creature.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/Upgrade.h"
#include "creature/fever/FeverMode.h"
#include "data/PersistentData.h"
#include "host/platform/Haptics.h"
#include "services/runtime/IHapticsService.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Game::Player {

namespace {

/// Less health, armor or damage than this counts as none.
constexpr float Negligible = 0.001f;
// A gap to the target smaller than this is left as it is, and no event is raised.
constexpr float SmallestTopUp = 0.01f;
/// In the alternative flow a saved health of this or less starts the level afresh.
constexpr float SpentHealth = 0.1f;

// Levels below 10 give 0.15, 10 to 14 give 0.25 and 15 to 19 give 0.075. The first match wins, so
// the rows must stay in rising order. From 20 on each call draws a new factor, so hits within one
// level differ.
float BonusLevelDamageMultiplier(int level) {
    struct Row {
        int belowLevel;
        float multiplier;
    };
    constexpr std::array<Row, 3> Rows{{{10, 0.15f}, {15, 0.25f}, {20, 0.075f}}};
    constexpr Host::Vec2 LaterLevels{0.075f, 0.15f};

    const auto* row = std::ranges::find_if(Rows, [level](const Row& each) { return level < each.belowLevel; });
    return row != Rows.end() ? row->multiplier : Host::Random::Range(LaterLevels);
}

} // namespace

void Health::Describe(Host::Fields& fields) {
    fields.Optional("initialHealth", _initialHealth);
    fields.Optional("maxHealth", _maxHealth);
    fields.Required("growthSpeedUpgrade", _growthSpeedUpgrade);
    fields.Required("armorUpgrade", _armorUpgrade);
    fields.Optional("defaultSkin", _defaultSkin);
    fields.Optional("newGameBehaviour", _newGameBehaviour);
    // This flow reads the skin without a null check in OnCreate and InitializeHp, so a missing one
    // has to be caught here.
    if (_newGameBehaviour && !_defaultSkin) {
        fields.Fail("newGameBehaviour needs a defaultSkin");
    }
}

void Health::Construct(ISaveLoadService& saveLoadService, IHapticsService& hapticsService,
                       World::ILocationInfoHolder& locationInfoHolder, Creature& creature) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _hapticsService = &hapticsService;
    _locationInfoHolder = &locationInfoHolder;
    _creature = &creature;
}

void Health::OnCreate() {
    InitializeHp(false);
    if (_newGameBehaviour) {
        // The skin's level sets the maximum in this flow, so an upgrade means setting the health
        // up again.
        _defaultSkin->Upgraded.Add(this, [this] { InitializeHp(true); });
    }
}

float Health::CurrentArmorPercentage() const {
    return _playerData->Armor / _maxHealth;
}

void Health::InitializeHp(bool raiseEvent) {
    if (_newGameBehaviour) {
        _initialHealth = _defaultSkin->CurrentUpgradeLevel().HealthAmount;
        _maxHealth = _initialHealth;
    }
    // The live flow carries growth into the next level, the alternative flow wounds; neither into the next location.
    const bool carriesOver = _playerData->Health > (_newGameBehaviour ? SpentHealth : _initialHealth) &&
                             _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation() != 1;
    _currentHealth = std::min(carriesOver ? _playerData->Health : _initialHealth, _maxHealth);
    _isDead = false;
    if (_locationInfoHolder->IsBonusLevel()) {
        // With a maximum of 400, a creature that would start at 100 starts a bonus level at 200.
        _currentHealth = std::max(_currentHealth, _maxHealth / 2);
    }
    if (raiseEvent) {
        // The change is reported as the whole amount, as if the health had risen from zero.
        HealthChanged.Raise(_currentHealth, CurrentHealthPercentage(), _currentHealth);
    }
}

float Health::LevelDamageMultiplier() const {
    return _locationInfoHolder->IsBonusLevel() ? BonusLevelDamageMultiplier(_progressData->Level)
                                               : _progressData->DamageMultiplier;
}

void Health::TakeDamage(float damage) {
    if (!_shouldTakeDamage || _creature->GetFeverMode().IsActivated() || _currentHealth <= Negligible) {
        return;
    }
    // The armor upgrade and the armory value divide, so larger ones soften the hit. Damage 20 at a
    // level factor of 0.5 and an armor upgrade of 2, with the rest at 1, takes 5.
    const float taken = LevelDamageMultiplier() * damage / _armorUpgrade->CurrentValue() / _armoryDamageDivider *
                        _boostDamageMultiplier;
    if (taken < Negligible) {
        return;
    }

    // Any armor at all stops the whole hit.
    if (_playerData->Armor > Negligible) {
        // With 3 armor left, a hit of 5 empties the armor and the other 2 are lost.
        AddArmor(-taken);
    } else {
        SetHealth(_currentHealth - taken, -taken);
    }
    _hapticsService->Haptic(Host::HapticPreset::SoftImpact);
    if (_currentHealth <= Negligible) {
        // Set before the event, so listeners see IsDead as true. Further hits return early while
        // the health stays negligible, so they do not raise Dying again.
        _isDead = true;
        Dying.Raise(*this);
    }
}

void Health::AddHp(float hpAmount) {
    // Refusing at negligible health keeps a late kill from healing a dead creature.
    if (_newGameBehaviour || _locationInfoHolder->IsBonusLevel() || _currentHealth <= Negligible ||
        _currentHealth >= _maxHealth - Negligible) {
        return;
    }
    const float amount =
        _creature->CurrentSettings().AddHealthMultiplier() * _growthSpeedUpgrade->CurrentValue() * hpAmount;
    SetHealth(_currentHealth + amount, amount);
}

// Has none of the conditions of AddHp, so it also heals in the alternative flow and on bonus
// levels. A fraction of 0.25 with an initial 100 adds 25.
void Health::AddHpPercentage(float percentage) {
    const float amount = _initialHealth * percentage;
    SetHealth(_currentHealth + amount, amount);
}

void Health::TopUpHp() {
    RaiseHealthTo(_maxHealth);
}

void Health::AddToMiddle() {
    RaiseHealthTo(_maxHealth / 2);
}

// Never lowers the health: at 250 of 400, AddToMiddle asks for 200 and nothing happens.
void Health::RaiseHealthTo(float health) {
    if (health - _currentHealth >= SmallestTopUp) {
        SetHealth(health, health - _currentHealth);
    }
}

void Health::SetHealth(float health, float change) {
    _currentHealth = Host::Clamp(health, 0.0f, _maxHealth);
    _playerData->Health = _currentHealth;
    // The change is the one asked for, before clamping: adding 10 at 395 of 400 reports 400 and
    // 10.
    HealthChanged.Raise(_currentHealth, CurrentHealthPercentage(), change);
}

void Health::AddArmor(float armorAmount) {
    _playerData->Armor = Host::Clamp(_playerData->Armor + armorAmount, 0.0f, _maxHealth);
    ArmorChanged.Raise(_playerData->Armor, CurrentArmorPercentage(), armorAmount);
}

void Health::ResetArmor() {
    _playerData->Armor = 0;
}

void Health::Kill() {
    _isDead = true;
    if (_currentHealth > 0) {
        _currentHealth = 0;
        _playerData->Health = 0;
    }
}

void Health::SaveLifeBeforeBonus() {
    _playerData->HealthBeforeBonus = _currentHealth;
}

void Health::TryRestoreLifeBeforeBonus() {
    // Only an amount below what the skin's level gives is put back. It goes to the record, and the
    // current health follows when InitializeHp next reads it.
    if (_defaultSkin && _playerData->HealthBeforeBonus < _defaultSkin->CurrentUpgradeLevel().HealthAmount) {
        _playerData->Health = _playerData->HealthBeforeBonus;
    }
}

} // namespace Karvel::Scripts::Game::Player
