#include "app/Game.h"

#include "core/CoreTypes.h"
#include "creature/CreatureTypes.h"
#include "flow/FlowTypes.h"
#include "host/Host.h"
#include "regional/RegionalTypes.h"
#include "services/ServiceTypes.h"
#include "ui/UITypes.h"
#include "world/WorldTypes.h"

namespace Karvel {

void RegisterGameTypes(Host::Registry& registry) {
    GameCore::RegisterCoreTypes(registry);
    Scripts::Services::RegisterServiceTypes(registry);
    Scripts::Game::Player::RegisterCreatureTypes(registry);
    Scripts::Game::World::RegisterWorldTypes(registry);
    Scripts::UI::RegisterUITypes(registry);
    Scripts::Regional::RegisterRegionalTypes(registry);
    Scripts::Infrastructure::RegisterFlowTypes(registry);
}

void StartGame(Flow /*flow*/) {
    RegisterGameTypes(Host::App().Types());
    Host::Scenes::LoadApplication("Application");
    Host::Scenes::Load("Bootstrap", Host::LoadSceneMode::Single);
}

} // namespace Karvel
