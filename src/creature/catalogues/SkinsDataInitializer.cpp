/*
 * Loads the skin assets and binds each to the saved skins and player data. This has to happen
 * before a skin is asked about its ownership or upgrades, since those methods read the pointers
 * set here.
 */
#include "creature/catalogues/SkinsDataInitializer.h"

#include "creature/catalogues/SkinSetting.h"
#include "data/PersistentData.h"
#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr std::string_view SkinsPath = "SkinSettings/";
}

void SkinsDataInitializer::Construct(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider) {
    _saveLoadService = &saveLoadService;
    _assetsProvider = &assetsProvider;
}

void SkinsDataInitializer::InitializeSkinsData() {
    // Held by reference, so the skins write to the saved record and not to a copy.
    Data::PersistentData& record = _saveLoadService->PersistentData();
    for (SkinSetting* skin : _assetsProvider->LoadAll<SkinSetting>(SkinsPath)) {
        skin->Initialize(record.SkinsData, record.PlayerData);
    }
}

} // namespace Karvel::Scripts::Game::Player
