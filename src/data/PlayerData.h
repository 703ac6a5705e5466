#pragma once

#include "host/events/Event.h"

namespace Host {
class Archive;
}

namespace Karvel::Scripts::Data {

/// The player's purse and body, carried from level to level.
struct PlayerData {
    /// Both currencies change only through the operations below.
    float Coins = 0;
    float Gems = 0;
    float Health = 100;
    float HealthBeforeBonus = 100;
    float Armor = 0;
    int ChestKeys = 0;
    int CurrentSkinId = 0;

    // These three are not saved.
    float FeverProgress = 0;
    int Keys = 0;
    float CoinsInThisLevel = 0;

    /// Carries the keys of this level.
    Host::Event<int> OnKeyAdded;
    /// Both carry the new total and the amount that was asked for, which is negative for a payment.
    Host::Event<float, float> OnCoinsAdded;
    Host::Event<float, float> OnGemsAdded;

    void AddCoins(int amount);
    /// Adds coins that do not count towards the level's reward.
    void AddChestCoins(int amount);
    void AddGems(int amount);
    void AddKey();
    void ResetDataForNewLevel();
    void ChestOpened();

    void Serialize(Host::Archive& archive);
};

} // namespace Karvel::Scripts::Data
