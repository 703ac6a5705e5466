#pragma once

#include "flow/states/LevelEndState.h"

namespace Karvel::Scripts::UI {
class ChestRoomScreen;
class WinScreen;
} // namespace Karvel::Scripts::UI

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// A won level, as both flows have it. They differ in which screens follow.
class VictoryState : public LevelEndState {
public:
    void Enter() override;
    void Exit() override;

protected:
    using LevelEndState::LevelEndState;

    /// The first level ends without chests or adverts.
    bool IsFirstLevel() const { return _level.Progress.Level < 2; }

    void ShowWinScreen();
    /// The win screen follows it.
    void ShowChestRoom();

private:
    virtual void ShowEndScreens() = 0;

    Host::Ref<UI::WinScreen> _winScreen;
    Host::Ref<UI::ChestRoomScreen> _chestRoomScreen;
};

/// The live flow's won level.
class WonState final : public VictoryState {
public:
    explicit WonState(LevelServices& level) : VictoryState(level, LiveScene) {}

    void Enter() override;

private:
    void ShowEndScreens() override;
    void LeaveBonusLevel() override { Reload(); }
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
