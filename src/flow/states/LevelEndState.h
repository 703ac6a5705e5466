#pragma once

#include <string_view>

#include "flow/states/LevelState.h"

namespace Karvel::Scripts::UI {
class PushBonusWinLooseScreen;
}

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// What the won and the lost state share: the bonus level's result screen, and leaving by a reload of the scene.
/// Neither has another way out while its scene lives; even so, leaving one takes its handlers off the screens it
/// showed.
class LevelEndState : public LevelState {
public:
    void Exit() override;

protected:
    static constexpr std::string_view BonusRetryPlacement = "pass_mfzs";

    LevelEndState(LevelServices& level, std::string_view sceneName) : LevelState(level), _sceneName(sceneName) {}

    /// Hears a screen's event only the first time, so that a second press does nothing.
    void Once(Host::Event<>& event, std::function<void()> handler);
    /// Its retry button costs a rewarded advert, and replays the level with full health.
    void ShowBonusResult(std::string_view retryPlacement);
    void Reload() const { _level.Reload(_sceneName); }

private:
    /// Runs once the level number has gone up.
    virtual void LeaveBonusLevel() = 0;

    void OnBonusRetryAdvertClosed(bool isGranted) const;

    std::string_view _sceneName;
    Host::Ref<UI::PushBonusWinLooseScreen> _pushBonusWinLooseScreen;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
