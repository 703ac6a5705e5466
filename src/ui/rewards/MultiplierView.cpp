/*
 * Offers to multiply the level's reward for an advert, next to a button for going on.
 * UpdateBottomRow lays out the two cases, on enable and again after an advert without a reward. A
 * click blocks the interface and passes the multiplier along to OnAdvertClosed, which settles the
 * reward and unblocks.
 */
#include "ui/rewards/MultiplierView.h"

#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "services/input/IUIBlocker.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/Adverts.h"
#include "ui/rewards/RewardMoney.h"
#include "ui/rewards/RewardedMultiplierSlider.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr std::string_view Placement = "double_mfzs";
constexpr float NextButtonPopDuration = 0.4f;

} // namespace

void MultiplierView::Describe(Host::Fields& fields) {
    fields.Required("rewardMoney", _rewardMoney);
    fields.Required("multiplierSlider", _multiplierSlider);
    fields.Required("getRewardButton", _getRewardButton);
    fields.Required("nextButton", _nextButton);
    fields.Optional("delayToShowNextButton", _delayToShowNextButton);
}

void MultiplierView::Construct(IAdvertisingService& advertisingService, IUIBlocker& uiBlocker) {
    _advertisingService = &advertisingService;
    _uiBlocker = &uiBlocker;
}

void MultiplierView::OnEnable() {
    _getRewardButton->Clicked.Add(this, &MultiplierView::OnGetRewardClick);
    UpdateBottomRow();
}

void MultiplierView::OnDisable() {
    // Pairs with OnEnable, so that re-enabling does not make one click count twice.
    _getRewardButton->Clicked.Remove(this, &MultiplierView::OnGetRewardClick);
    _nextButtonTween.Kill();
}

void MultiplierView::UpdateBottomRow() {
    Host::Transform& next = _nextButton->GetTransform();
    if (!CanOfferAdvert(Placement)) {
        _multiplierSlider->GetObject().SetActive(false);
        _getRewardButton->GetObject().SetActive(false);
        // Without an advert the next button takes the hidden button's place at once, with no
        // delay.
        next.SetPosition(_getRewardButton->GetTransform().Position());
        return;
    }
    GetObject().SetActive(true);
    // Starts at nothing, so the button stays out of sight until the delay has passed.
    next.SetLocalScale(0);
    _nextButtonTween.Replace(Host::Tweens::Scale(this, next, 1, NextButtonPopDuration)
                                 .SetDelay(_delayToShowNextButton)
                                 .SetEase(Host::Ease::OutBack));
}

void MultiplierView::OnGetRewardClick() {
    _uiBlocker->Block();
    // Read at the click and captured: a 3 chosen now stays 3 wherever the slider stands when the
    // advert closes.
    const int multiplier = _multiplierSlider->GetMultiplier();
    _advertisingService->ShowRewardedAd(
        Placement, {this, [this, multiplier](bool isGranted) { OnAdvertClosed(isGranted, multiplier); }});
}

void MultiplierView::OnAdvertClosed(bool isGranted, int multiplier) {
    if (isGranted) {
        _rewardMoney->MultiplyReward(multiplier);
        _getRewardButton->GetObject().SetActive(false);
    } else {
        _multiplierSlider->RestartSlider();
        // Availability may have changed with the advert, so the row is laid out anew.
        UpdateBottomRow();
    }
    // Reached on both outcomes, to match the Block made at the click.
    _uiBlocker->Unblock();
}

} // namespace Karvel::Scripts::UI
