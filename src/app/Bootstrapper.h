/*
 * Declares the component that leads from the bootstrap scene to a level. It is fed from three
 * sides: Describe takes one reference from the authored scene, Construct receives the services,
 * and SetGameplayScene names the scene to load. All three must be done before the kit reports that
 * it is ready, because the private methods then use the results without further checks.
 */
#pragma once

#include <string>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class AttacksDataInitializer;
class SkinsDataInitializer;
class UpgradesInitializer;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {
class IDifficultyService;
}

namespace Karvel::Scripts::Infrastructure {

/// The first scene's one job: wait for the publisher kit, bind the catalogues to the record, and load the first level.
class Bootstrapper final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISceneLoader& sceneLoader, IScreenFader& screenFader, IAdvertisingService& advertisingService,
                   ISystemsInitializer& systemsInitializer, IAnalyticsService& analyticsService,
                   IABTestingService& abTestingService, ISaveLoadService& saveLoadService,
                   Game::World::IDifficultyService& difficultyService,
                   Game::Player::AttacksDataInitializer& attacksDataInitializer,
                   Game::Player::SkinsDataInitializer& skinsDataInitializer);

    /// Chooses the flow. It must be called before this component starts.
    void SetGameplayScene(std::string_view name) { _gameplayScene = name; }

private:
    void OnStart() override;
    void OnSystemsInitialized();
    void AdjustAdsSettings() const;
    void StartGameplay() const;

    // Comes from the authored scene through Describe, whereas the pointers below are handed over
    // in Construct.
    Host::Ref<Game::Player::UpgradesInitializer> _upgradesInitializer;
    // These pointers are not owned. They are null until Construct has run.
    ISceneLoader* _sceneLoader = nullptr;
    IScreenFader* _screenFader = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    ISystemsInitializer* _systemsInitializer = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IABTestingService* _abTestingService = nullptr;
    Game::World::IDifficultyService* _difficultyService = nullptr;
    Game::Player::AttacksDataInitializer* _attacksDataInitializer = nullptr;
    Game::Player::SkinsDataInitializer* _skinsDataInitializer = nullptr;
    // Set by StartGame while the bootstrap scene loads, and read once, in StartGameplay.
    std::string _gameplayScene;
};

} // namespace Karvel::Scripts::Infrastructure
