/*
 * Carries the saved state of an armory item and decides when it may be offered. Initialize ties
 * the item to the creature and to its row in the save, and applies it again if it was active.
 * Activate and Deactivate keep that row up to date, while Apply does the actual work.
 */
#include "ui/armory/ArmoryItem.h"

#include "creature/body/Creature.h"
#include "host/widgets/Sprite.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

void ArmoryItem::Describe(Host::Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("requiresReactivation", _requiresReactivation);
    fields.Optional("price", _price);
    fields.Required("title", _title);
    fields.Required("subtitle", _subtitle);
    fields.Required("description", _description);
    fields.Required("icon", _icon);
    fields.Required("background", _background);
    fields.Optional("shouldShowAtLocationStart", _shouldShowAtLocationStart);
    fields.Optional("shouldShowAtBossLevel", _shouldShowAtBossLevel);
}

void ArmoryItem::Initialize(Game::Player::Creature& creature, ISaveLoadService& saveLoadService,
                            Game::World::ILocationInfoHolder& locationInfoHolder, bool resetRequired) {
    _creature = &creature;
    _saveLoadService = &saveLoadService;
    _locationInfoHolder = &locationInfoHolder;
    // Has to come before the Activate below, which may write to the row.
    LoadItemData(saveLoadService.PersistentData().ArmoryItemsData);
    // The reset comes before the activation check, so its changes are taken into account there.
    if (resetRequired) {
        Reset();
    }
    if (IsActivated()) {
        Activate();
    }
}

void ArmoryItem::Activate() {
    // Only items that need reactivation are recorded as active; for the others Apply runs and this
    // method leaves no trace in the row.
    if (_requiresReactivation) {
        _itemData->IsActivated = true;
    }
    Apply();
}

void ArmoryItem::Deactivate() {
    // An item that is applied again deactivates its rivals, and those later in the list have no row yet.
    if (_itemData) {
        _itemData->IsActivated = false;
    }
}

bool ArmoryItem::ShouldBeOffered() const {
    const auto& armoryLevels = _locationInfoHolder->GetCurrentLocationSettings(false).ArmoryLevelNumbers();
    // The test for an empty list must stay first, since front() on an empty list is undefined.
    const bool isFirstVisit =
        !armoryLevels.empty() &&
        armoryLevels.front() == _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation();
    // CanBeOffered is always required, and then one of the two occasions must fit. With armory
    // levels 3 and 6 and the boss at 9, an item with both flags passes at 3 and 9 but not at 6.
    return CanBeOffered() &&
           ((_shouldShowAtLocationStart && isFirstVisit) || (_shouldShowAtBossLevel && IsLastLevelOfLocation()));
}

// The level from the saved progress, not the number within the location that ShouldBeOffered
// compares.
int ArmoryItem::Level() const {
    return _saveLoadService->PersistentData().ProgressData.Level;
}

bool ArmoryItem::IsLastLevelOfLocation() const {
    return _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation() ==
           _locationInfoHolder->GetCurrentLocationSettings(false).BossLevelNumber();
}

void ArmoryItem::LoadItemData(Data::ArmoryItemsData& data) {
    // The id is the key into the save, so changing it cuts an item off from its stored state.
    _itemData = &Data::FindOrAdd(data.ArmoryItemDatas, {.Id = _id});
}

} // namespace Karvel::Scripts::NewGame::ArmorySystem
