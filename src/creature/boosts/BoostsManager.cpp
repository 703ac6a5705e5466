/*
 * Loads the boost assets on creation and forwards each level's creature and the passing time to
 * all of them. InitializeBoosts and TickBoosts reach nothing until OnCreate has filled the list.
 */
#include "creature/boosts/BoostsManager.h"

#include "creature/boosts/BoostBase.h"
#include "services/runtime/IAssetsProvider.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr std::string_view BoostsPath = "Boosts/";
}

void BoostsManager::OnCreate() {
    _boosts = _assetsProvider->LoadAll<BoostBase>(BoostsPath);
}

void BoostsManager::OnDestroy() {
    // The timers live on the assets, not here, so they are cleared by hand; no Deactivated event
    // is raised.
    for (BoostBase* boost : _boosts) {
        boost->DeInitialize();
    }
}

void BoostsManager::InitializeBoosts(Creature& creature) {
    for (BoostBase* boost : _boosts) {
        boost->Initialize(creature);
    }
}

void BoostsManager::TickBoosts(float deltaTime) {
    for (BoostBase* boost : _boosts) {
        boost->Tick(deltaTime);
    }
}

bool BoostsManager::ExistsActivatedBoost() const {
    return std::ranges::any_of(_boosts, &BoostBase::IsActivated);
}

} // namespace Karvel::Scripts::Game::Player
