#pragma once

#include "flow/states/LevelState.h"

namespace Karvel::Scripts::UI {
class MainMenuScreen;
}

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// Shows the built level behind the menu until the player starts it.
class MainMenuState final : public LevelState {
public:
    using LevelState::LevelState;

    bool PlayRequired() const { return _playRequired; }

    void Enter() override;
    void Exit() override { _playRequired = false; }

private:
    void OnPlayButtonPressed();

    Host::Ref<UI::MainMenuScreen> _mainMenuScreen;
    bool _playRequired = false;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
