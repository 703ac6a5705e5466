/*
 * Fills the container of a gameplay scene in two stages. Describe names the components that are
 * already placed in the scene, and BindCreatedServices adds the classes that the container
 * creates. LevelInstaller does both for what the flows share; each flow's installer calls that
 * version first and then adds its own block factory and state machine. Code that asks for
 * ILevelBlocksFactory or LevelStateMachine therefore works in either flow.
 */
#include "app/GameplayInstaller.h"

#include "core/behaviours/NavMeshBehaviours.h"
#include "core/pool/VfxParticlesSpawner.h"
#include "creature/body/Creature.h"
#include "creature/camera/FollowingCamera.h"
#include "flow/GameMediator.h"
#include "flow/alternative/NewGameplayStateMachine.h"
#include "host/platform/Device.h"
#include "services/input/InputServices.h"
#include "services/input/Joystick.h"
#include "ui/armory/ArmoryItemsManager.h"
#include "ui/health/HealthSliderDisplayer.h"
#include "ui/screens/UIManager.h"
#include "world/audio/AudioSettingsChanger.h"
#include "world/enemies/EnemiesFactory.h"
#include "world/finish/LevelProgressionHolder.h"
#include "world/levels/LevelBlocksFactory.h"
#include "world/levels/LevelBuilder.h"
#include "world/levels/NewLevelBlocksFactory.h"
#include "world/pickups/CollectiblesFactory.h"
#include "world/pickups/CollectiblesSpawner.h"
#include "world/projectiles/ProjectileFactory.h"

namespace Karvel::Scripts::Infrastructure {

using namespace Game::Player;
using namespace Game::World;
using namespace Gameplay;

namespace Utilities = GameCore::Scripts::Utilities;

void LevelInstaller::Describe(Host::Fields& fields) {
    // The first template argument is the class expected in the field, and the rest are the
    // contracts it is bound under. Joystick is named twice so that it can be asked for by its own
    // class, whereas UIManager is bound as IUIManager alone.
    Instance<Joystick, Joystick>(fields, "joystick");
    Instance<UI::UIManager, UI::IUIManager>(fields, "uiManager");
    Instance<FollowingCamera, FollowingCamera>(fields, "followingCamera");
    Instance<CollectiblesFactory, ICollectiblesFactory>(fields, "collectiblesFactory");
    Instance<Utilities::NavMeshes::NavMeshBuilder, INavMeshBuilder>(fields, "navMeshBuilder");
    Instance<EnemiesFactory, IEnemiesFactory>(fields, "enemiesFactory");
    Instance<Utilities::Pooling::VfxParticlesSpawner, IVfxParticlesSpawner>(fields, "vfxParticlesSpawner");
    Instance<ProjectileFactory, IProjectilesFactory>(fields, "projectileFactory");
    Instance<Creature, Creature>(fields, "creature");
    Instance<LevelProgressionHolder, ILevelProgressionHolder>(fields, "levelProgressionHolder");
    Instance<AudioSettingsChanger, AudioSettingsChanger>(fields, "audioSettingsChanger");
    // One component answers to three contracts, so users of ILevelBuilder and of
    // ILocationInfoHolder share the same state.
    Instance<LevelBuilder, LevelBuilder, ILevelBuilder, ILocationInfoHolder>(fields, "levelBuilder");
}

// InstallBindings calls this after it has bound the scene's components.
void LevelInstaller::BindCreatedServices(Host::Container& container) {
    container.BindSingle<CollectiblesSpawner, ICollectiblesSpawner>();
    container.BindSingle<GameMediator, IGameMediator>();
    container.BindSingle<LevelServices, LevelServices>();
    container.BindSingle<Factories::States::StateFactory, Factories::States::IStateFactory>();
    BindInputService(container);
}

// The device is looked at once, when the bindings are installed, so the choice holds for the whole
// level.
void LevelInstaller::BindInputService(Host::Container& container) {
    using Services::Input::MobileInput;
    using Services::Input::PCInput;
    if (Host::Device::IsMobile()) {
        container.BindSingle<MobileInput, IInputService>();
    } else {
        // Both classes are in use here: MobileInput is the IInputService that PCInput itself
        // receives, and PCInput is the one for the rest of the level.
        container.BindSingleFor<PCInput, MobileInput, IInputService>();
        container.BindSingle<PCInput, PCInput, IInputService>();
    }
}

void GameplayInstaller::Describe(Host::Fields& fields) {
    // Without this call the level would lose all the shared components, since they reach the list
    // of instances only through the base version.
    LevelInstaller::Describe(fields);
    Instance<LevelBlocksFactory, ILevelBlocksFactory>(fields, "levelBlocksFactory");
}

void GameplayInstaller::BindCreatedServices(Host::Container& container) {
    LevelInstaller::BindCreatedServices(container);
    // Bound under its own class and also under LevelStateMachine, the contract that
    // CurrentFlowState asks for.
    container.BindSingle<GameplayStateMachine, GameplayStateMachine, LevelStateMachine>();
}

void NewGameplayInstaller::Describe(Host::Fields& fields) {
    using NewGame::ArmorySystem::ArmoryItemsManager;
    using UI::HealthSliderSystem::HealthSliderDisplayer;
    LevelInstaller::Describe(fields);
    // The field has the same name as in the live flow, but the component in it must be of another
    // class.
    Instance<NewLevelBlocksFactory, ILevelBlocksFactory>(fields, "levelBlocksFactory");
    Instance<ArmoryItemsManager, ArmoryItemsManager>(fields, "armoryItemsManager");
    Instance<HealthSliderDisplayer, HealthSliderDisplayer>(fields, "healthSliderDisplayer");
}

void NewGameplayInstaller::BindCreatedServices(Host::Container& container) {
    using NewGame::NewInfrastructure::NewGameplayStateMachine;
    LevelInstaller::BindCreatedServices(container);
    // GameplayStateMachine is not bound in this flow, so shared code has to ask for
    // LevelStateMachine.
    container.BindSingle<NewGameplayStateMachine, NewGameplayStateMachine, LevelStateMachine>();
}

} // namespace Karvel::Scripts::Infrastructure
