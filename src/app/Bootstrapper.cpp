/*
 * Drives the start-up from the first scene to the first level, in steps that outside events
 * trigger. Construct stores the services and starts the publisher kit, OnStart subscribes to its
 * completion, and OnSystemsInitialized then prepares the game data and loads the gameplay scene.
 * The difficulty, advertising and cohort services are not called before that notification arrives.
 */
#include "app/Bootstrapper.h"

#include "creature/attacks/AttacksDataInitializer.h"
#include "creature/catalogues/SkinsDataInitializer.h"
#include "creature/catalogues/UpgradesInitializer.h"
#include "services/publisher/IABTestingService.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/publisher/IAnalyticsService.h"
#include "services/publisher/ISystemsInitializer.h"
#include "services/scenes/ISceneLoader.h"
#include "services/scenes/IScreenFader.h"
#include "world/difficulty/IDifficultyService.h"

namespace Karvel::Scripts::Infrastructure {

namespace {

constexpr int SecondsBeforeFirstInterstitial = 30;
constexpr int SecondsBetweenInterstitials = 30;
constexpr int GamesBetweenInterstitials = 3;
constexpr int SecondsBetweenRewardedAndInterstitial = -1;

} // namespace

void Bootstrapper::Describe(Host::Fields& fields) {
    fields.Required("upgradesInitializer", _upgradesInitializer);
}

void Bootstrapper::Construct(ISceneLoader& sceneLoader, IScreenFader& screenFader,
                             IAdvertisingService& advertisingService, ISystemsInitializer& systemsInitializer,
                             IAnalyticsService& analyticsService, IABTestingService& abTestingService,
                             ISaveLoadService& /*saveLoadService*/, Game::World::IDifficultyService& difficultyService,
                             Game::Player::AttacksDataInitializer& attacksDataInitializer,
                             Game::Player::SkinsDataInitializer& skinsDataInitializer) {
    // Only addresses are kept, so the services must outlive this component. _systemsInitializer
    // has to be set before the call at the end uses it.
    _sceneLoader = &sceneLoader;
    _screenFader = &screenFader;
    _advertisingService = &advertisingService;
    _systemsInitializer = &systemsInitializer;
    _analyticsService = &analyticsService;
    _abTestingService = &abTestingService;
    _difficultyService = &difficultyService;
    _attacksDataInitializer = &attacksDataInitializer;
    _skinsDataInitializer = &skinsDataInitializer;
    // The saving service is asked for only so that the record is read before the kit starts.
    _systemsInitializer->StartSystemsInitialization();
}

void Bootstrapper::OnStart() {
    _systemsInitializer->GetNotifiedWhenSystemDidInitialized({this, &Bootstrapper::OnSystemsInitialized});
}

void Bootstrapper::OnSystemsInitialized() {
    _difficultyService->Initialize();
    AdjustAdsSettings();
    _upgradesInitializer->InitializeUpgrades();
    _attacksDataInitializer->InitializeAttacks();
    // The creature reads its skin as it is created, which is before its level binds the skins.
    _skinsDataInitializer->InitializeSkinsData();
    // This comes last: objects of the new scene may read what the lines above prepare as soon as
    // they are created.
    StartGameplay();
}

void Bootstrapper::AdjustAdsSettings() const {
    // Every cohort gets the same pacing.
    _abTestingService->GetPlayerCohort();
    // The four values are plain integers told apart by position alone, so two swapped arguments
    // would still compile.
    _advertisingService->SetInterstitialAdsDisplayConditions(SecondsBeforeFirstInterstitial,
                                                             SecondsBetweenInterstitials, GamesBetweenInterstitials,
                                                             SecondsBetweenRewardedAndInterstitial);
}

void Bootstrapper::StartGameplay() const {
    // The load destroys this component, so its completion belongs to the application.
    const auto onLoaded = [fader = _screenFader, analytics = _analyticsService, advertising = _advertisingService] {
        // By now this component is gone, which is why the lambda uses its three captured pointers
        // and no member. The curtain is put up at once before it is taken away, so the reveal
        // starts from a covered screen.
        fader->ShowCurtainImmediate();
        fader->HideCurtain();
        analytics->OnGameInteractable();
        advertising->ShowBanner();
    };
    // The callback's owner is Host::App() and not this, because a callback tied to this component
    // would lose its owner during the load.
    _sceneLoader->LoadScene(_gameplayScene, Host::LoadSceneMode::Single, true, {&Host::App(), onLoaded});
}

} // namespace Karvel::Scripts::Infrastructure
