/*
 * Keeps the player's currencies and keys and announces their changes. Each operation updates the
 * numbers first and raises its event last, so listeners find the new state in place.
 */
#include "data/PlayerData.h"

#include <limits>

#include "host/math/Math.h"
#include "host/storage/Archive.h"

namespace Karvel::Scripts::Data {

namespace {

// Adds or, with a negative amount, takes away. Paying 50 out of 30 leaves 0, and the upper bound
// keeps the total finite.
float Sum(float total, int amount) {
    return Host::Clamp(total + static_cast<float>(amount), 0.0f, std::numeric_limits<float>::max());
}

} // namespace

void PlayerData::AddCoins(int amount) {
    CoinsInThisLevel = Sum(CoinsInThisLevel, amount);
    AddChestCoins(amount);
}

void PlayerData::AddChestCoins(int amount) {
    Coins = Sum(Coins, amount);
    OnCoinsAdded.Raise(Coins, static_cast<float>(amount));
}

void PlayerData::AddGems(int amount) {
    Gems = Sum(Gems, amount);
    OnGemsAdded.Raise(Gems, static_cast<float>(amount));
}

// One key counts twice: Keys starts again with a new level, while ChestKeys lasts until
// ChestOpened.
void PlayerData::AddKey() {
    ++Keys;
    ++ChestKeys;
    OnKeyAdded.Raise(Keys);
}

void PlayerData::ResetDataForNewLevel() {
    Keys = 0;
    CoinsInThisLevel = 0;
}

void PlayerData::ChestOpened() {
    ChestKeys = 0;
}

void PlayerData::Serialize(Host::Archive& archive) {
    archive.Field("Coins", Coins);
    archive.Field("Gems", Gems);
    archive.Field("Health", Health);
    archive.Field("HealthBeforeBonus", HealthBeforeBonus);
    archive.Field("Armor", Armor);
    archive.Field("ChestKeys", ChestKeys);
    archive.Field("CurrentSkinId", CurrentSkinId);
}

} // namespace Karvel::Scripts::Data
