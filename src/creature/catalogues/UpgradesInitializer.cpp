/*
 * Hands each upgrade asset loaded from one folder the saved player and upgrade records, so
 * Construct must supply both services before InitializeUpgrades runs.
 */
#include "creature/catalogues/UpgradesInitializer.h"

#include "creature/catalogues/Upgrade.h"
#include "data/PersistentData.h"
#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr std::string_view UpgradesPath = "Upgrades/";
}

void UpgradesInitializer::Construct(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider) {
    _saveLoadService = &saveLoadService;
    _assetsProvider = &assetsProvider;
}

void UpgradesInitializer::InitializeUpgrades() {
    // A reference, so the upgrades are given the record's own fields and not those of a local
    // copy.
    Data::PersistentData& record = _saveLoadService->PersistentData();
    for (Upgrade* upgrade : _assetsProvider->LoadAll<Upgrade>(UpgradesPath)) {
        upgrade->Initialize(record.PlayerData, record.UpgradesData);
    }
}

} // namespace Karvel::Scripts::Game::Player
