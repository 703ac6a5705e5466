/*
 * Runs the bonus result screen for both end states. Next raises the level number and hands over to
 * LeaveBonusLevel; retry leaves the number alone and reloads once its advert is granted.
 */
#include "flow/states/LevelEndState.h"

#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/screens/LevelEndScreens.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

void LevelEndState::Exit() {
    if (_pushBonusWinLooseScreen) {
        _pushBonusWinLooseScreen->OnNextButtonPressed.RemoveAll(this);
        _pushBonusWinLooseScreen->OnRetryButtonPressed.RemoveAll(this);
    }
}

void LevelEndState::Once(Host::Event<>& event, std::function<void()> handler) {
    event.Add(this, [this, &event, handler = std::move(handler)] {
        // Handlers are removed by owner, so any other that this state has on the same event goes
        // too.
        event.RemoveAll(this);
        handler();
    });
}

void LevelEndState::ShowBonusResult(std::string_view retryPlacement) {
    _pushBonusWinLooseScreen = &_level.Show<UI::PushBonusWinLooseScreen>();
    Once(_pushBonusWinLooseScreen->OnNextButtonPressed, [this] {
        ++_level.Progress.Level;
        LeaveBonusLevel();
    });
    // Does not go through Once: an advert can close without a grant, and the player must then be
    // able to press retry again.
    _pushBonusWinLooseScreen->OnRetryButtonPressed.Add(this, [this, retryPlacement] {
        _level.Advertising.ShowRewardedAd(retryPlacement, {this, &LevelEndState::OnBonusRetryAdvertClosed});
    });
}

void LevelEndState::OnBonusRetryAdvertClosed(bool isGranted) const {
    if (isGranted) {
        _level.Creature.GetHealth().TopUpHp();
        Reload();
    }
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
