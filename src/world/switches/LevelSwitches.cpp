/*
 * Compares the saved level with a configured one as each object is created, then hides the object,
 * swaps a label or grants coins. Level and player data are read through the save service at each
 * call, so Construct has to run before OnCreate.
 */
#include "world/switches/LevelSwitches.h"

#include "creature/catalogues/Upgrade.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int SpareCoins = 10;

} // namespace

int LevelSwitch::Level() const {
    return _saveLoadService->PersistentData().ProgressData.Level;
}

Data::PlayerData& LevelSwitch::GetPlayerData() const {
    return _saveLoadService->PersistentData().PlayerData;
}

void HideAfterLevel::Describe(Host::Fields& fields) {
    fields.Required("levelToHideAfter", _levelToHideAfter);
}

void HideAfterLevel::OnCreate() {
    // The named level itself still shows the object: with 3 configured, it is there on level 3 and
    // gone on level 4.
    if (Level() > _levelToHideAfter) {
        GetObject().SetActive(false);
    }
}

void HideBeforeLevel::Describe(Host::Fields& fields) {
    fields.Required("levelToHideBefore", _levelToHideBefore);
}

void HideBeforeLevel::OnCreate() {
    // With 3 configured, the object is gone on level 2 and stays from level 3 on.
    if (Level() < _levelToHideBefore) {
        GetObject().SetActive(false);
    }
}

void ReplaceTextAtLevel::Describe(Host::Fields& fields) {
    fields.Required("levelToReplaceAt", _levelToReplaceAt);
    fields.Optional("newText", _newText);
    fields.Required("text", _text);
}

void ReplaceTextAtLevel::OnCreate() {
    if (Level() >= _levelToReplaceAt) {
        _text->SetText(_newText);
    }
}

void AssureMoneyForUpgrade::Describe(Host::Fields& fields) {
    fields.Optional("levelToAssureAt", _levelToAssureAt);
    fields.Required("upgrade", _upgrade);
    fields.Optional("maxUpgradeLevel", _maxUpgradeLevel);
}

void AssureMoneyForUpgrade::OnCreate() {
    const float missing = _upgrade->CurrentPrice() - GetPlayerData().Coins;
    // A shortfall of zero counts too, so a player who has exactly the price still gets the spare
    // coins. With a price of 100 and 70 coins, 30 are missing and 40 are granted; with 101 coins
    // nothing is.
    if (missing >= 0 && Level() == _levelToAssureAt && _upgrade->CurrentLevel() <= _maxUpgradeLevel) {
        GetPlayerData().AddCoins(Host::RoundToInt(missing) + SpareCoins);
    }
}

} // namespace Karvel::Scripts::Game::World
