/*
 * Bundles the services of a level for its states and carries out the steps they share: reporting
 * the finish and loading a scene anew. The members are references, so whatever they refer to has
 * to outlive this object.
 */
#include "flow/LevelServices.h"

#include "services/publisher/IAnalyticsService.h"
#include "services/saving/ISaveLoadService.h"
#include "services/scenes/ISceneLoader.h"
#include "services/scenes/IScreenFader.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Infrastructure::Gameplay {

// Level 12 gives "level_12".
std::string LevelText(int level) {
    return "level_" + std::to_string(level);
}

// Player and Progress refer straight into the save service's data, so a state that writes through
// them changes the record itself.
LevelServices::LevelServices(UI::IUIManager& uiManager, IScreenFader& screenFader, ISceneLoader& sceneLoader,
                             ISaveLoadService& saveLoadService, IGameMediator& gameMediator,
                             IInputService& inputService, IAnalyticsService& analyticsService,
                             IAdvertisingService& advertisingService,
                             Game::World::IDifficultyService& difficultyService,
                             Game::World::ILocationInfoHolder& locationInfoHolder, Game::Player::Creature& creature,
                             Game::Player::FollowingCamera& followingCamera, Game::Player::BoostsManager& boostsManager)
    : Player(saveLoadService.PersistentData().PlayerData),
      Progress(saveLoadService.PersistentData().ProgressData),
      Mediator(gameMediator),
      Input(inputService),
      Analytics(analyticsService),
      Advertising(advertisingService),
      Difficulty(difficultyService),
      Location(locationInfoHolder),
      Creature(creature),
      Camera(followingCamera),
      Boosts(boostsManager),
      _uiManager(uiManager),
      _screenFader(screenFader),
      _sceneLoader(sceneLoader) {}

bool LevelServices::AllowsBoosts() const {
    return !Location.IsBonusLevel() && !Location.IsBossLevel();
}

// The level comes from the caller, since the record may already hold another one. The coins are
// those of the current level, so report before ResetDataForNewLevel clears them.
void LevelServices::ReportFinish(bool isCompleted, int level) const {
    Analytics.OnGameFinished(isCompleted, Player.CoinsInThisLevel, LevelText(level));
}

void LevelServices::Reload(std::string_view sceneName) const {
    // The load destroys this object, so both steps belong to the application and hold only its services.
    const auto liftCurtain = [&fader = _screenFader] {
        fader.ShowCurtainImmediate();
        fader.HideCurtain();
    };
    // The name is copied into a string, because the caller's view need not last until the curtain
    // calls back. The fader and loader are captured directly to avoid holding this object.
    const auto load = [&loader = _sceneLoader, name = std::string(sceneName), liftCurtain] {
        loader.LoadScene(name, Host::LoadSceneMode::Single, true, {&Host::App(), liftCurtain});
    };
    // The steps are chained by callbacks: the curtain is shown, then the scene loads, then the
    // curtain is lifted.
    _screenFader.ShowCurtain({&Host::App(), load});
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay
