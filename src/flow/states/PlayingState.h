#pragma once

#include "flow/states/LevelState.h"

namespace Karvel::Scripts::UI {
class ReviveScreen;
}

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// The level in play, as both flows have it. It stays current while a revive is on offer.
class PlayingState : public LevelState {
public:
    using LevelState::LevelState;

    bool GameWon() const { return _gameWon; }
    bool GameLost() const { return _gameLost; }

    void Enter() override;
    void Update() final;
    void Exit() override;

protected:
    void Win() { _gameWon = true; }
    void Lose() { _gameLost = true; }

    /// The revive screen comes once a level.
    bool HasOfferedRevive() const { return static_cast<bool>(_reviveScreen); }
    void OfferRevive();
    void OnReviveAdvertClosed(bool isGranted);
    virtual void UnsubscribeFromOffers();

private:
    virtual bool AllowsFever() const = 0;
    virtual void OnLevelEndReached() = 0;
    virtual void OnCreatureDied() = 0;
    virtual void OnReviveButtonPressed() = 0;

    void OnNoThanksReviveButtonPressed() { Lose(); }

    Host::Ref<UI::ReviveScreen> _reviveScreen;
    bool _gameWon = false;
    bool _gameLost = false;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
