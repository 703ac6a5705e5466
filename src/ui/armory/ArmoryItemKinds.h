#pragma once

#include <vector>

#include "ui/armory/ArmoryItem.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

class ArmorArmoryItem final : public ArmoryItem {
public:
    void Describe(Host::Fields& fields) override;

private:
    void Apply() override;
    void Reset() override;

    float _armorToAdd = 25;
};

/// Equips an attack that the player owns, in place of those of the other attack cards.
class AttackArmoryItem final : public ArmoryItem {
public:
    void Describe(Host::Fields& fields) override;

    void Deactivate() override;
    bool CanBeOffered() const override;
    /// An attack that was bought and has never been shown off.
    bool MustBeOffered() const override;

private:
    void Apply() override;
    void Reset() override;

    Game::Player::CreatureAttack* _currentAttack = nullptr;
    std::vector<AttackArmoryItem*> _toDeactivate;
};

/// A heal, which is on offer whenever the creature is hurt.
class HealthArmoryItem final : public ArmoryItem {
public:
    void Describe(Host::Fields& fields) override;

    bool CanBeOffered() const override;
    bool MustBeOffered() const override { return CanBeOffered(); }

private:
    void Apply() override;

    float _healthPercentage = 0.25f;
    float _healthPercentageToShow = 0.75f;
};

/// Gets the creature up again after one death.
class InstantReviveArmoryItem final : public ArmoryItem {
private:
    void Apply() override;
    void OnInstantRevived();
};

/// Lets the creature disguise itself as a prop.
class MorphArmoryItem final : public ArmoryItem {
public:
    void Describe(Host::Fields& fields) override;

    bool MustBeOffered() const override;

private:
    void Apply() override;

    std::vector<int> _mustOfferAtLevels{4, 6};
};

/// Gives the creature another size stage.
class SizeArmoryItem final : public ArmoryItem {
public:
    void Describe(Host::Fields& fields) override;

    bool CanBeOffered() const override;

private:
    void Apply() override;

    const Game::Player::CreatureSettings* _creatureSettings = nullptr;
    std::vector<ArmoryItem*> _itemsToDeactivate;
};

} // namespace Karvel::Scripts::NewGame::ArmorySystem
