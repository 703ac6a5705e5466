/*
 * Passes the rows of each catalogue to the archive, field by field under a fixed name, with each
 * catalogue handing over its list as a single field. Nothing is checked here:
 * PersistentData::BringIntoRange limits the levels and counts afterwards.
 */
#include "data/CatalogueData.h"

#include "host/storage/Archive.h"

namespace Karvel::Scripts::Data {

void UpgradeData::Serialize(Host::Archive& archive) {
    // The id is what FindOrAdd matches a row by, so it has to be stored along with the state.
    archive.Field("Id", Id);
    archive.Field("Level", Level);
}

void UpgradesData::Serialize(Host::Archive& archive) {
    archive.Field("UpgradeDatas", UpgradeDatas);
}

void AttackData::Serialize(Host::Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("IsUnlocked", IsUnlocked);
    archive.Field("IsEquipped", IsEquipped);
    archive.Field("ForceShowedCount", ForceShowedCount);
}

void AttacksData::Serialize(Host::Archive& archive) {
    archive.Field("AttackDatas", AttackDatas);
}

void SkinData::Serialize(Host::Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("IsUnlocked", IsUnlocked);
    // Starts at 0, unlike the level of an upgrade, which starts at 1; BringIntoRange keeps the
    // same two lower bounds.
    archive.Field("UpgradeLevel", UpgradeLevel);
}

void SkinsData::Serialize(Host::Archive& archive) {
    archive.Field("SkinDatas", SkinDatas);
}

void ArmoryItemData::Serialize(Host::Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("IsActivated", IsActivated);
}

void ArmoryItemsData::Serialize(Host::Archive& archive) {
    archive.Field("ArmoryItemDatas", ArmoryItemDatas);
}

void StoryData::Serialize(Host::Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("WasShowed", WasShowed);
}

void StoryProgressData::Serialize(Host::Archive& archive) {
    archive.Field("StoryDatas", StoryDatas);
}

} // namespace Karvel::Scripts::Data
