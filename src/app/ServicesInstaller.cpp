/*
 * Binds the services that the whole application shares: first the components placed in the scene,
 * then the classes that the container creates. Most are bound under an interface alone, so code
 * that asks for the interface stays the same when the class behind it is replaced.
 * Bootstrapper::Construct takes all of its arguments from the bindings made here, and start-up
 * depends on each of them being present.
 */
#include "app/ServicesInstaller.h"

#include "core/pool/MainPool.h"
#include "creature/attacks/AttacksDataInitializer.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/catalogues/SkinsDataInitializer.h"
#include "services/input/UIBlocker.h"
#include "services/publisher/KitAdapters.h"
#include "services/runtime/CoroutineRunner.h"
#include "services/runtime/HapticsService.h"
#include "services/runtime/ResourcesAssetsProvider.h"
#include "services/saving/OfflineService.h"
#include "services/saving/SaveLoadService.h"
#include "services/scenes/AlphaScreenFader.h"
#include "services/scenes/SceneLoader.h"
#include "world/audio/SfxPlayer.h"
#include "world/difficulty/DifficultyService.h"

namespace Karvel::Scripts::Infrastructure {

using namespace Game::Player;
using namespace Game::World;
using namespace Services;

void ServicesInstaller::Describe(Host::Fields& fields) {
    // The quoted names are the keys of the authored fields, so a name changed here must be changed
    // in the content as well.
    Instance<Coroutines::CoroutineRunner, ICoroutineRunner>(fields, "coroutineRunner");
    Instance<ScreenFading::AlphaScreenFader, IScreenFader>(fields, "alphaScreenFader");
    Instance<Offline::OfflineService, IOfflineService>(fields, "offlineService");
    Instance<UIBlocking::UIBlocker, IUIBlocker>(fields, "uiBlocker");
    Instance<GameCore::Scripts::Utilities::Pooling::MainPool, IPool>(fields, "mainPool");
    // This and the next two are bound under their own classes. Bootstrapper asks for the skins and
    // attacks initializers by exactly those types.
    Instance<BoostsManager, BoostsManager>(fields, "boostsManager");
    Instance<SkinsDataInitializer, SkinsDataInitializer>(fields, "skinsDataInitializer");
    Instance<AttacksDataInitializer, AttacksDataInitializer>(fields, "attacksDataInitializer");
    Instance<SfxPlayer, ISfxPlayer>(fields, "sfxPlayer");
}

void ServicesInstaller::BindCreatedServices(Host::Container& container) {
    container.BindSingle<SaveLoad::AutoSaveLoadService, ISaveLoadService>();
    container.BindSingle<SceneLoading::SceneLoader, ISceneLoader>();
    container.BindSingle<AssetsLoading::ResourcesAssetsProvider, IAssetsProvider>();
    container.BindSingle<Analytics::TarnwickAnalyticsService, IAnalyticsService>();
    container.BindSingle<Haptics::HapticsService, IHapticsService>();
    container.BindSingle<DifficultyService, IDifficultyService>();
    // The last three serve one sequence in Bootstrapper: ISystemsInitializer is started in
    // Construct, and the cohort and advertising services are called only after it has reported
    // back.
    container.BindSingle<Advertising::PelisarAdvertisingService, IAdvertisingService>();
    container.BindSingle<ProjectInitialization::PelisarSystemsInitializer, ISystemsInitializer>();
    container.BindSingle<ABTesting::PelisarABTestingService, IABTestingService>();
}

} // namespace Karvel::Scripts::Infrastructure
