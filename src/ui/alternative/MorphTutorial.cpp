/*
 * Runs a one-time hint for buying a card: it gives the player coins, raises a shade, then shows a
 * message and a hand. OnStart decides whether ShowHint runs, and both the purchase click and a
 * disable lead to End, which takes everything down again. Only the click marks the tutorial as
 * shown.
 */
#include "ui/alternative/MorphTutorial.h"

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::NewGame::NewUI {
namespace {

constexpr int TutorialLevel = 4;
constexpr int GiftCoins = 310;

constexpr float MessageDelay = 2;
constexpr float HandDelay = 1;
constexpr float ShadeAlpha = 0.8f;
constexpr float ShadeDuration = 0.5f;

} // namespace

void MorphTutorial::Describe(Host::Fields& fields) {
    fields.Required("buyButton", _buyButton);
    fields.Required("tutorialHand", _tutorialHand);
    fields.Required("tutorialMessage", _tutorialMessage);
    fields.Required("screenBlocker", _screenBlocker);
}

void MorphTutorial::Construct(IABTestingService& /*abTestingService*/, ISaveLoadService& saveLoadService) {
    Data::PersistentData& record = saveLoadService.PersistentData();
    _progressData = &record.ProgressData;
    _playerData = &record.PlayerData;
    _tutorialProgressData = &record.TutorialProgressData;
}

void MorphTutorial::OnStart() {
    // The level must match exactly: a player at level 5 who has not seen the hint no longer gets
    // it.
    if (_progressData->Level == TutorialLevel && !_tutorialProgressData->MorphTutorialShowed) {
        StartRoutine(ShowHint());
    }
}

Host::Routine MorphTutorial::ShowHint() {
    _buyButton->Clicked.Add(this, &MorphTutorial::OnBuyClicked);
    _playerData->AddChestCoins(GiftCoins);
    // The shade's object is active from the start, but its fade begins only after 2 s. The message
    // comes at that same moment, without waiting for the 0.5 s fade, and the hand at 3 s.
    _screenBlocker->GetObject().SetActive(true);
    co_await Host::Wait(MessageDelay);
    _fadeTween = Host::Tweens::Fade(this, *_screenBlocker, ShadeAlpha, ShadeDuration).SetEase(Host::Ease::Linear);
    _tutorialMessage->SetActive(true);
    co_await Host::Wait(HandDelay);
    _tutorialHand->SetActive(true);
}

void MorphTutorial::OnBuyClicked() {
    _tutorialProgressData->MorphTutorialShowed = true;
    End();
}

// Also runs on a disable when ShowHint never started, so each step has to cope with there being
// nothing to undo.
void MorphTutorial::End() {
    // The card can be bought before the hand has appeared.
    StopAllRoutines();
    _fadeTween.Kill();
    _buyButton->Clicked.RemoveAll(this);
    _tutorialHand->SetActive(false);
    _tutorialMessage->SetActive(false);
    _screenBlocker->GetObject().SetActive(false);
}

} // namespace Karvel::Scripts::NewGame::NewUI
