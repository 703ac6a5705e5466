#pragma once

#include <string>

#include "data/CatalogueData.h"
#include "data/PlayerData.h"

namespace Karvel::Scripts::Data {

struct ProgressData {
    /// Far beyond any player's reach, and far from overflowing whatever is worked out from a level number.
    static constexpr int HighestLevel = 1'000'000;

    /// Counted from 1, through all locations.
    int Level = 1;
    /// Adaptive difficulty's factor on the damage that the creature takes.
    float DamageMultiplier = 1;
    int LastShownBoostIndex = 3;

    void Serialize(Host::Archive& archive);
};

struct SettingsData {
    bool IsVibrationOn = true;
    bool IsMusicOn = true;
    bool IsSFXOn = true;

    void Serialize(Host::Archive& archive);
};

struct PushBonusData {
    float DistanceRecord = 0;

    void Serialize(Host::Archive& archive);
};

struct TutorialProgressData {
    bool PushBonusTutorialShowed = false;
    bool ArmorUpgradeTutorialShowed = false;
    bool ChestTutorialShowed = false;
    bool MorphTutorialShowed = false;

    void Serialize(Host::Archive& archive);
};

/// The whole saved state of the game. There is one for the run: the save service owns it, and everybody else changes
/// it in place.
struct PersistentData {
    Data::PlayerData PlayerData;
    Data::ProgressData ProgressData;
    Data::UpgradesData UpgradesData;
    Data::AttacksData AttacksData;
    Data::SettingsData SettingsData;
    Data::PushBonusData PushBonusData;
    Data::TutorialProgressData TutorialProgressData;
    Data::SkinsData SkinsData;
    Data::ArmoryItemsData ArmoryItemsData;
    Data::StoryProgressData StoryProgressData;

    void Serialize(Host::Archive& archive);

    /// Mends loaded values that would crash or stall the game. Only a catalogue knows its highest level, so upgrades
    /// and skins cap theirs when they bind their rows.
    void BringIntoRange();
};

} // namespace Karvel::Scripts::Data
