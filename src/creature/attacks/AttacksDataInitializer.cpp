/*
 * Binds the attack assets to the player's saved progress. Construct must hand over the two
 * services before InitializeAttacks runs, since that loads the assets through one and takes the
 * save record from the other.
 */
#include "creature/attacks/AttacksDataInitializer.h"

#include "creature/attacks/CreatureAttack.h"
#include "data/PersistentData.h"
#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr std::string_view AttacksPath = "CreatureAttacks/";
}

void AttacksDataInitializer::Construct(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider) {
    _saveLoadService = &saveLoadService;
    _assetsProvider = &assetsProvider;
}

void AttacksDataInitializer::InitializeAttacks() {
    Data::PersistentData& record = _saveLoadService->PersistentData();
    for (CreatureAttack* attack : _assetsProvider->LoadAll<CreatureAttack>(AttacksPath)) {
        // The attacks keep pointers into this record, so it has to outlive their use of it.
        attack->Initialize(record.AttacksData, record.PlayerData, record.ProgressData);
    }
}

} // namespace Karvel::Scripts::Game::Player
