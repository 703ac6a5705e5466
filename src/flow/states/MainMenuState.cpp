/*
 * Keeps input off behind the main menu until the play button sets the flag that PlayRequired
 * reports.
 */
#include "flow/states/MainMenuState.h"

#include "creature/body/Creature.h"
#include "services/input/IInputService.h"
#include "ui/screens/MainMenuScreen.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

void MainMenuState::Enter() {
    _level.Input.SetActive(false);
    // Pushing mode is set before play begins, and for a bonus level only.
    if (_level.Location.IsBonusLevel()) {
        _level.Creature.ActivatePushingMode();
    }
    _mainMenuScreen = &_level.Show<UI::MainMenuScreen>();
    _mainMenuScreen->OnPlayButtonPressed.Add(this, &MainMenuState::OnPlayButtonPressed);
}

void MainMenuState::OnPlayButtonPressed() {
    // Unsubscribes at the first press, so later ones do nothing.
    _mainMenuScreen->OnPlayButtonPressed.RemoveAll(this);
    _playRequired = true;
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
