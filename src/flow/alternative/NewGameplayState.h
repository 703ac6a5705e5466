#pragma once

#include "flow/states/PlayingState.h"

namespace Karvel::Scripts::NewGame::NewUI {
class LoseProgressReviveScreen;
class TutorialCompletedScreen;
} // namespace Karvel::Scripts::NewGame::NewUI

namespace Karvel::Scripts::NewGame::NewInfrastructure::States {

/// The alternative flow's level in play. A death past a location's first level sends the player back to that level,
/// unless a revive is granted.
class NewGameplayState final : public Infrastructure::Gameplay::States::PlayingState {
public:
    using PlayingState::PlayingState;

private:
    bool AllowsFever() const override;
    void OnLevelEndReached() override;
    void OnCreatureDied() override;
    void OnReviveButtonPressed() override;
    void UnsubscribeFromOffers() override;

    void OnTutorialCompleteScreenFinished();
    void OfferToKeepProgress(int levelInLocation);
    void OnLoseProgressButtonPressed();
    void GiveProgressBack();

    Host::Ref<NewUI::LoseProgressReviveScreen> _lostProgressReviveScreen;
    Host::Ref<NewUI::TutorialCompletedScreen> _tutorialCompletedScreen;
    /// The level's number in its location at the death that moved the record back to the location's first level, and 0
    /// once it is given back. The record moves as the offer opens, so quitting does not evade it.
    int _currentLevelInLocation = 0;
    bool _isLostProgressOfferUp = false;
    /// The end was reached, or the player has accepted the way back.
    bool _isDecided = false;
};

} // namespace Karvel::Scripts::NewGame::NewInfrastructure::States
