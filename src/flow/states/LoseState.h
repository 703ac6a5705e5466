#pragma once

#include "flow/states/LevelEndState.h"

namespace Karvel::Scripts::UI {
class LooseScreen;
}

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// A lost level: an ordinary one is tried again, a little easier, and a bonus level can be left behind.
class LoseState : public LevelEndState {
public:
    explicit LoseState(LevelServices& level) : LoseState(level, LiveScene) {}

    void Enter() override;
    void Exit() override;

protected:
    LoseState(LevelServices& level, std::string_view sceneName) : LevelEndState(level, sceneName) {}

    void LeaveBonusLevel() override;

private:
    Host::Ref<UI::LooseScreen> _loseScreen;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
