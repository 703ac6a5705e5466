/*
 * Gathers the parts of the saved state under one archive and limits the numbers in them.
 * PersistentData::Serialize names each part, and the part then lists its own fields.
 * BringIntoRange is a separate step for values that have been loaded, and it changes them in
 * place.
 */
#include "data/PersistentData.h"

#include "host/storage/Archive.h"

namespace Karvel::Scripts::Data {

namespace {

// Leaves an int ample room for further counting, since its usual maximum is 2,147,483,647.
constexpr int HighestCount = 1'000'000;

} // namespace

void ProgressData::Serialize(Host::Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("DamageMultiplier", DamageMultiplier);
    archive.Field("LastShownBoostIndex", LastShownBoostIndex);
}

void SettingsData::Serialize(Host::Archive& archive) {
    archive.Field("IsVibrationOn", IsVibrationOn);
    archive.Field("IsMusicOn", IsMusicOn);
    archive.Field("IsSFXOn", IsSFXOn);
}

void PushBonusData::Serialize(Host::Archive& archive) {
    archive.Field("DistanceRecord", DistanceRecord);
}

void TutorialProgressData::Serialize(Host::Archive& archive) {
    archive.Field("PushBonusTutorialShowed", PushBonusTutorialShowed);
    archive.Field("ArmorUpgradeTutorialShowed", ArmorUpgradeTutorialShowed);
    archive.Field("ChestTutorialShowed", ChestTutorialShowed);
    archive.Field("MorphTutorialShowed", MorphTutorialShowed);
}

void PersistentData::Serialize(Host::Archive& archive) {
    archive.Field("PlayerData", PlayerData);
    archive.Field("ProgressData", ProgressData);
    archive.Field("UpgradesData", UpgradesData);
    archive.Field("AttacksData", AttacksData);
    archive.Field("SettingsData", SettingsData);
    archive.Field("PushBonusData", PushBonusData);
    archive.Field("TutorialProgressData", TutorialProgressData);
    archive.Field("SkinsData", SkinsData);
    archive.Field("ArmoryItemsData", ArmoryItemsData);
    archive.Field("StoryProgressData", StoryProgressData);
}

void PersistentData::BringIntoRange() {
    // Only a lower bound: -5 coins become 0, while a large amount stays as it is.
    for (float* amount : {&PlayerData.Coins, &PlayerData.Gems, &PlayerData.Armor, &PushBonusData.DistanceRecord}) {
        *amount = std::max(*amount, 0.0f);
    }
    PlayerData.ChestKeys = std::clamp(PlayerData.ChestKeys, 0, HighestCount);
    // The type needs its namespace here, because inside this struct the plain name means the
    // member. Levels count from 1, so a stored 0 becomes 1.
    ProgressData.Level = std::clamp(ProgressData.Level, 1, Data::ProgressData::HighestLevel);
    ProgressData.LastShownBoostIndex = std::clamp(ProgressData.LastShownBoostIndex, 0, HighestCount);
    // Taken by reference, so the row itself is corrected. The lower bound equals the level of a
    // fresh row.
    for (UpgradeData& upgrade : UpgradesData.UpgradeDatas) {
        upgrade.Level = std::clamp(upgrade.Level, 1, HighestCount);
    }
    for (AttackData& attack : AttacksData.AttackDatas) {
        attack.ForceShowedCount = std::clamp(attack.ForceShowedCount, 0, HighestCount);
    }
    // A skin may stand at level 0, the value of a fresh row, so only negative levels are raised.
    for (SkinData& skin : SkinsData.SkinDatas) {
        skin.UpgradeLevel = std::clamp(skin.UpgradeLevel, 0, HighestCount);
    }
}

} // namespace Karvel::Scripts::Data
