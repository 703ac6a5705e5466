#pragma once

#include <string>

#include "creature/Declarations.h"
#include "data/PersistentData.h"
#include "host/Host.h"
#include "ui/screens/IUIManager.h"

namespace Karvel::Scripts::Game::Player {
class BoostsManager;
}

namespace Karvel::Scripts::Game::World {
class IDifficultyService;
}

namespace Karvel::Scripts::Infrastructure::Gameplay {

inline constexpr std::string_view LiveScene = "Gameplay";
inline constexpr std::string_view AlternativeScene = "Gameplay2";

/// The level as analytics names it.
std::string LevelText(int level);

/// What the states of a level work with, in either flow, and the steps that several of them take.
class LevelServices {
public:
    LevelServices(UI::IUIManager& uiManager, IScreenFader& screenFader, ISceneLoader& sceneLoader,
                  ISaveLoadService& saveLoadService, IGameMediator& gameMediator, IInputService& inputService,
                  IAnalyticsService& analyticsService, IAdvertisingService& advertisingService,
                  Game::World::IDifficultyService& difficultyService,
                  Game::World::ILocationInfoHolder& locationInfoHolder, Game::Player::Creature& creature,
                  Game::Player::FollowingCamera& followingCamera, Game::Player::BoostsManager& boostsManager);

    /// The flow cannot go on without its screens, so one that the scene lacks is a fault.
    template <class Screen>
    Screen& Show() const {
        return *Host::Ref<Screen>(_uiManager.ShowScreen<Screen>());
    }

    /// Boosts rest on bonus and boss levels.
    bool AllowsBoosts() const;

    void ReportFinish(bool isCompleted, int level) const;

    /// Loads a gameplay scene behind the curtain, for whichever level the record then holds.
    void Reload(std::string_view sceneName) const;

    Data::PlayerData& Player;
    Data::ProgressData& Progress;
    IGameMediator& Mediator;
    IInputService& Input;
    IAnalyticsService& Analytics;
    IAdvertisingService& Advertising;
    Game::World::IDifficultyService& Difficulty;
    Game::World::ILocationInfoHolder& Location;
    Game::Player::Creature& Creature;
    Game::Player::FollowingCamera& Camera;
    Game::Player::BoostsManager& Boosts;

private:
    UI::IUIManager& _uiManager;
    IScreenFader& _screenFader;
    ISceneLoader& _sceneLoader;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay
