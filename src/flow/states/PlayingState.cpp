/*
 * Runs a level from the start of play to its win or loss. The mediator's end and death events go
 * to virtual methods, so the derived flow decides what they mean, and Win or Lose only sets a flag
 * to be read from outside. A revive offer stays within this state: a grant resumes play, while a
 * refusal or an ungranted advert loses.
 */
#include "flow/states/PlayingState.h"

#include "creature/body/Creature.h"
#include "creature/boosts/BoostsManager.h"
#include "creature/fever/FeverMode.h"
#include "flow/IGameMediator.h"
#include "services/input/IInputService.h"
#include "services/publisher/IAnalyticsService.h"
#include "ui/screens/GameplayScreen.h"
#include "ui/screens/ReviveScreen.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

void PlayingState::Enter() {
    _level.Input.SetActive(true);
    _level.Mediator.GameStarted();
    _level.Mediator.OnLevelEndReached.Add(this, &PlayingState::OnLevelEndReached);
    _level.Mediator.OnCreatureDied.Add(this, &PlayingState::OnCreatureDied);
    _level.Show<UI::GameplayScreen>();
    if (!AllowsFever()) {
        _level.Creature.GetFeverMode().TurnOff();
    }
    _level.Analytics.OnGameStarted(LevelText(_level.Progress.Level));
}

void PlayingState::Update() {
    if (_level.AllowsBoosts()) {
        _level.Boosts.TickBoosts(Host::Time::DeltaTime());
    }
}

void PlayingState::Exit() {
    _level.Mediator.OnLevelEndReached.RemoveAll(this);
    _level.Mediator.OnCreatureDied.RemoveAll(this);
    _gameLost = false;
    _gameWon = false;
    // The call is virtual, so a derived state with further offer screens can drop its handlers on
    // those too.
    UnsubscribeFromOffers();
}

void PlayingState::OfferRevive() {
    // The reference stays set after the offer closes. HasOfferedRevive reads it, which is how a
    // second offer in the same level is ruled out.
    _reviveScreen = &_level.Show<UI::ReviveScreen>();
    _reviveScreen->OnReviveButtonPressed.Add(this, &PlayingState::OnReviveButtonPressed);
    _reviveScreen->OnNoThanksButtonPressed.Add(this, &PlayingState::OnNoThanksReviveButtonPressed);
}

void PlayingState::OnReviveAdvertClosed(bool isGranted) {
    if (!isGranted) {
        Lose();
        return;
    }
    // Comes before play resumes, so that a late press on the old screen cannot lose the revived
    // level.
    UnsubscribeFromOffers();
    _level.Show<UI::GameplayScreen>();
    _level.Mediator.ReviveRequested();
}

void PlayingState::UnsubscribeFromOffers() {
    if (_reviveScreen) {
        _reviveScreen->OnReviveButtonPressed.RemoveAll(this);
        _reviveScreen->OnNoThanksButtonPressed.RemoveAll(this);
    }
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
