/*
 * Brings the game up on a running engine and reports how far its level has come. StartGame
 * registers the component classes before it loads scenes, because content can only name classes
 * that the loader knows. It then loads the application scene and the bootstrap scene, and passes
 * the chosen flow on as a scene name.
 */
#include "app/Game.h"

#include "app/Bootstrapper.h"
#include "app/GameplayInstaller.h"
#include "app/KarvelCustomDebugger.h"
#include "app/ServicesInstaller.h"
#include "core/CoreTypes.h"
#include "core/quality/QualityManager.h"
#include "creature/CreatureTypes.h"
#include "flow/FlowTypes.h"
#include "flow/LevelStateMachine.h"
#include "host/kit/Kits.h"
#include "regional/RegionalTypes.h"
#include "services/ServiceTypes.h"
#include "ui/UITypes.h"
#include "world/WorldTypes.h"

namespace Karvel {

using namespace Scripts::Infrastructure;

void RegisterGameTypes(Host::Registry& registry) {
    // Bootstrapper stands for the whole set: it is registered together with the others, so finding
    // it means that an earlier call has done the work.
    if (registry.FindComponent(Host::TypeOf<Bootstrapper>().name)) {
        return;
    }
    GameCore::RegisterCoreTypes(registry);
    Scripts::Services::RegisterServiceTypes(registry);
    Scripts::Game::Player::RegisterCreatureTypes(registry);
    Scripts::Game::World::RegisterWorldTypes(registry);
    Scripts::UI::RegisterUITypes(registry);
    Scripts::Regional::RegisterRegionalTypes(registry);
    RegisterFlowTypes(registry);

    registry.Add<Bootstrapper>();
    registry.Add<GameplayInstaller>();
    registry.Add<NewGameplayInstaller>();
    registry.Add<ServicesInstaller>();
}

void StartGame(Flow flow) {
    RegisterGameTypes(Host::App().Types());
    GameCore::Scripts::Quality_System::QualityManager::Initialize();
    Host::GlobalKit().AddDebugSection(std::make_unique<GameCore::KarvelCustomDebugger>());
    Host::Scenes::LoadApplication("Application");
    Host::Scenes::Load("Bootstrap", Host::LoadSceneMode::Single, [flow](Host::Scene& scene) {
        // Done in the load callback, because the scene name must be set before the component
        // starts.
        const Host::Ref<Bootstrapper> bootstrapper = scene.Root().FindInChildren<Bootstrapper>();
        bootstrapper->SetGameplayScene(flow == Flow::Live ? Gameplay::LiveScene : Gameplay::AlternativeScene);
    });
}

FlowState CurrentFlowState() {
    Host::Scene& scene = Host::Scenes::Active();
    // A LevelStateMachine is bound by the gameplay installers, so it is resolved only in their two
    // scenes. While "Bootstrap" is active, for example, the answer is Initialize.
    if (scene.Name() != Gameplay::LiveScene && scene.Name() != Gameplay::AlternativeScene) {
        return FlowState::Initialize;
    }
    // Works for both flows, as each binds its own machine under LevelStateMachine too.
    return scene.Services().Resolve<Gameplay::LevelStateMachine>().GetFlowState();
}

} // namespace Karvel
