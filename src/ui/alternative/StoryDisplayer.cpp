/*
 * Fades a picture in on one level, waits for the continue button, and fades it out again. OnEnable
 * decides whether the story is due, Show blocks input and starts the fade, and OnShown reveals the
 * button and gives input back. A click marks the story as shown in the saved record. One tween
 * serves both fades, and a disable in mid-fade kills it and releases the block.
 */
#include "ui/alternative/StoryDisplayer.h"

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"
#include "regional/ads/OriginAdsRect.h"
#include "regional/ads/VeskPushItem.h"
#include "services/input/IUIBlocker.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::NewGame::NewUI {
namespace {

constexpr float FadeDuration = 0.5f;

} // namespace

void StoryDisplayer::Describe(Host::Fields& fields) {
    fields.Required("levelToShowAt", _levelToShowAt);
    fields.Required("storyId", _storyId);
    fields.Required("storyImage", _storyImage);
    fields.Required("continueButton", _continueButton);
    fields.Optional("firstShowDelay", _firstShowDelay);
}

void StoryDisplayer::Construct(ISaveLoadService& saveLoadService, IABTestingService& /*abTestingService*/,
                               IUIBlocker& uiBlocker) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _storyProgressData = &saveLoadService.PersistentData().StoryProgressData;
    _uiBlocker = &uiBlocker;
}

void StoryDisplayer::OnEnable() {
    // The row is looked up by id, so two displayers with the same story id would share one shown
    // flag.
    _storyData = &Data::FindOrAdd(_storyProgressData->StoryDatas, {.Id = _storyId});
    if (_progressData->Level != _levelToShowAt || _storyData->WasShowed) {
        // A fade-out that was cut short has left the picture standing.
        _storyImage->GetObject().SetActive(false);
        return;
    }
    Show();
    _continueButton->Clicked.Add(this, &StoryDisplayer::OnContinueClicked);
    // Reset only after Show has used it, so the delay applies to the first showing alone. With a
    // firstShowDelay of 1 the button appears after 1.5 s the first time and after 0.5 s on a later
    // enable.
    _currentDelayToShow = 0;
}

void StoryDisplayer::OnDisable() {
    if (_continueButton) {
        _continueButton->Clicked.RemoveAll(this);
    }
    _fadeTween.Kill();
    ReleaseInput();
}

void StoryDisplayer::Show() {
    Regional::VeskPushItem::HideCurrentVeskPushItem();
    // Remembered so that OnContinueClicked brings the banner back only if it was hidden here.
    _needShowAds = Regional::OriginAdsRect::isLoadMsgOpened();
    if (_needShowAds) {
        UI::HideNativeBanner();
    }

    _uiBlocker->Block();
    _needToUnblockUI = true;
    // Made transparent before it is activated, so the picture does not flash up at full strength.
    _storyImage->SetAlpha(0);
    _storyImage->GetObject().SetActive(true);
    _continueButton->GetObject().SetActive(false);
    _fadeTween.Replace(Host::Tweens::Fade(this, *_storyImage, 1, FadeDuration)
                           .SetEase(Host::Ease::Linear)
                           .SetDelay(_currentDelayToShow)
                           .OnComplete([this] { OnShown(); }));
}

void StoryDisplayer::OnShown() {
    _continueButton->GetObject().SetActive(true);
    ReleaseInput();
}

void StoryDisplayer::OnContinueClicked() {
    // Set before the fade-out, so a fade that is cut short still counts as shown.
    _storyData->WasShowed = true;
    _continueButton->GetObject().SetActive(false);
    _fadeTween.Replace(
        Host::Tweens::Fade(this, *_storyImage, 0, FadeDuration).SetEase(Host::Ease::Linear).OnComplete([this] {
            _storyImage->GetObject().SetActive(false);
        }));
    Regional::VeskPushItem::ShowCurrentVeskPushItem();
    if (_needShowAds) {
        UI::ShowNativeBanner();
    }
}

void StoryDisplayer::ReleaseInput() {
    // The flag pairs each Block with one Unblock. OnShown normally gets here first, and the later
    // call from OnDisable then does nothing.
    if (std::exchange(_needToUnblockUI, false)) {
        _uiBlocker->Unblock();
    }
}

} // namespace Karvel::Scripts::NewGame::NewUI
