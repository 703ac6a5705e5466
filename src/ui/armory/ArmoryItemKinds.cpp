/*
 * Implements the effects of the armory items on the creature of the current level. The base class
 * drives each kind through the virtual Apply, Deactivate and Reset, while the card picker asks
 * CanBeOffered and MustBeOffered. All of them reach the creature through GetCreature, so an item
 * must be initialized for the level before it is asked or applied. Attack and size items also
 * switch off their listed rivals.
 */
#include "ui/armory/ArmoryItemKinds.h"

#include "creature/attacks/CreatureAttack.h"
#include "creature/behaviours/MorphBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/health/CreatureDeath.h"
#include "creature/health/Health.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

void ArmorArmoryItem::Describe(Host::Fields& fields) {
    ArmoryItem::Describe(fields);
    fields.Optional("armorToAdd", _armorToAdd);
}

void ArmorArmoryItem::Apply() {
    GetCreature().GetHealth().AddArmor(_armorToAdd);
}

// Armor adds up with each Apply, so the start of a location clears it, whether or not this item
// was active.
void ArmorArmoryItem::Reset() {
    ArmoryItem::Reset();
    GetCreature().GetHealth().ResetArmor();
}

void AttackArmoryItem::Describe(Host::Fields& fields) {
    ArmoryItem::Describe(fields);
    fields.Required("currentAttack", _currentAttack);
    fields.Optional("toDeactivate", _toDeactivate);
}

void AttackArmoryItem::Deactivate() {
    ArmoryItem::Deactivate();
    _currentAttack->UnEquip();
}

// An attack lasts no longer than the next location's first level, where Reset takes it off, so
// none is offered at a last level.
bool AttackArmoryItem::CanBeOffered() const {
    return !IsLastLevelOfLocation() && _currentAttack->IsUnlocked() && !_currentAttack->IsEquipped();
}

bool AttackArmoryItem::MustBeOffered() const {
    return !IsLastLevelOfLocation() && !_currentAttack->IsUnlockedByDefault() && _currentAttack->IsUnlocked() &&
           _currentAttack->ForceShowedCount() == 0;
}

void AttackArmoryItem::Apply() {
    // Rivals go first: their Deactivate also unequips their attacks, which must not happen after
    // the new one is equipped.
    for (AttackArmoryItem* rival : _toDeactivate) {
        rival->Deactivate();
    }
    _currentAttack->Equip();
}

void AttackArmoryItem::Reset() {
    // The base Reset calls the overridden Deactivate and so unequips the attack. A default attack
    // therefore has to be equipped again afterwards.
    ArmoryItem::Reset();
    if (_currentAttack->IsEquippedByDefault()) {
        _currentAttack->Equip();
    }
}

void HealthArmoryItem::Describe(Host::Fields& fields) {
    ArmoryItem::Describe(fields);
    fields.Optional("healthPercentage", _healthPercentage);
    fields.Optional("healthPercentageToShow", _healthPercentageToShow);
}

bool HealthArmoryItem::CanBeOffered() const {
    const Game::Player::Health& health = GetCreature().GetHealth();
    // The bound is inclusive: at the default of 0.75, a creature with exactly three quarters of
    // its initial health still gets the offer.
    return health.CurrentHealth() / health.InitialHealth() <= _healthPercentageToShow;
}

void HealthArmoryItem::Apply() {
    GetCreature().GetHealth().AddHpPercentage(_healthPercentage);
}

void InstantReviveArmoryItem::Apply() {
    Game::Player::CreatureDeath& death = GetCreature().GetCreatureDeath();
    death.SetShouldInstantRevive(true);
    // Removing first keeps one subscription if Apply runs twice on the same creature.
    death.InstantRevived.Remove(this, &InstantReviveArmoryItem::OnInstantRevived);
    death.InstantRevived.Add(this, &InstantReviveArmoryItem::OnInstantRevived);
}

void InstantReviveArmoryItem::OnInstantRevived() {
    GetCreature().GetCreatureDeath().SetShouldInstantRevive(false);
    Deactivate();
}

void MorphArmoryItem::Describe(Host::Fields& fields) {
    ArmoryItem::Describe(fields);
    fields.Optional("mustOfferAtLevels", _mustOfferAtLevels);
}

bool MorphArmoryItem::MustBeOffered() const {
    return !IsActivated() && std::ranges::count(_mustOfferAtLevels, Level()) > 0;
}

void MorphArmoryItem::Apply() {
    GetCreature().GetMorphBehaviour().GetObject().SetActive(true);
}

void SizeArmoryItem::Describe(Host::Fields& fields) {
    ArmoryItem::Describe(fields);
    fields.Required("creatureSettings", _creatureSettings);
    fields.Optional("itemsToDeactivate", _itemsToDeactivate);
}

bool SizeArmoryItem::CanBeOffered() const {
    // Settings are compared by address, so another asset with equal values counts as a different
    // size.
    return &GetCreature().CurrentSettings() != _creatureSettings;
}

void SizeArmoryItem::Apply() {
    for (ArmoryItem* rival : _itemsToDeactivate) {
        rival->Deactivate();
    }
    GetCreature().SetCurrentSettings(*_creatureSettings);
}

} // namespace Karvel::Scripts::NewGame::ArmorySystem
