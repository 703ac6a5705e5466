#pragma once

#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Game::Player {
class FollowingCamera;
}

namespace Karvel::Scripts::UI::HealthSliderSystem {
class HealthSliderDisplayer;
}

namespace Karvel::Scripts::NewGame::NewUI {

/// Sells helps before a level of the alternative flow, with the camera on the creature and its health on show.
class ArmoryScreen final : public UI::UIScreen {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::FollowingCamera& followingCamera,
                   UI::HealthSliderSystem::HealthSliderDisplayer& healthSliderDisplayer);

    void OnContinueClicked();
    void AutoContinue() { OnContinueClicked(); }

    Host::Event<> OnContinueRequired;

private:
    void OnCreate() override;
    void OnEnable() override;

    Host::Ref<Host::Button> _continueButton;
    Game::Player::FollowingCamera* _followingCamera = nullptr;
    UI::HealthSliderSystem::HealthSliderDisplayer* _healthSliderDisplayer = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI
