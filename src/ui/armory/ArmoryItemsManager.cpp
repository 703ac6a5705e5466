/*
 * Binds the shared item assets to the creature and services of the level being created, which the
 * items need before they can be offered or applied.
 */
#include "ui/armory/ArmoryItemsManager.h"

#include "ui/armory/ArmoryItem.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

void ArmoryItemsManager::Describe(Host::Fields& fields) {
    fields.Required("armoryItems", _armoryItems);
}

void ArmoryItemsManager::Construct(Game::Player::Creature& creature, ISaveLoadService& saveLoadService,
                                   Game::World::ILocationInfoHolder& locationInfoHolder) {
    _creature = &creature;
    _saveLoadService = &saveLoadService;
    _locationInfoHolder = &locationInfoHolder;
}

void ArmoryItemsManager::OnCreate() {
    if (_locationInfoHolder->IsBonusLevel()) {
        return;
    }
    // Only level 1 of a location asks for a reset; at later levels, items still active are applied
    // again to the new creature.
    const bool isLocationStart = _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation() == 1;
    for (ArmoryItem* item : _armoryItems) {
        item->Initialize(*_creature, *_saveLoadService, *_locationInfoHolder, isLocationStart);
    }
}

} // namespace Karvel::Scripts::NewGame::ArmorySystem
