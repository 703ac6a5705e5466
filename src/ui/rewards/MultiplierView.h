#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {

class RewardMoney;
class RewardedMultiplierSlider;

/// Offers to multiply the level's reward for an advert, and holds the next button back for a moment while it does.
class MultiplierView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IAdvertisingService& advertisingService, IUIBlocker& uiBlocker);

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBottomRow();
    void OnGetRewardClick();
    void OnAdvertClosed(bool isGranted, int multiplier);

    Host::Ref<RewardMoney> _rewardMoney;
    Host::Ref<RewardedMultiplierSlider> _multiplierSlider;
    Host::Ref<Host::Button> _getRewardButton;
    Host::Ref<Host::Button> _nextButton;
    float _delayToShowNextButton = 3;
    IAdvertisingService* _advertisingService = nullptr;
    IUIBlocker* _uiBlocker = nullptr;
    Host::Tween _nextButtonTween;
};

} // namespace Karvel::Scripts::UI
