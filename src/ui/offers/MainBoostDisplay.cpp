/*
 * Puts one randomly picked boost on offer before play and takes the panel away again once play is
 * under way. OnCreate decides if there is an offer: if so the panel slides in and listens for the
 * start of the game, otherwise its object is switched off. ChooseBoost runs as a routine from
 * OnStart, may wait first, then activates one button and notes its index in the progress data. The
 * start of play sets a timer that ends in Hide. Construct has to come before OnCreate, which
 * already reads the services.
 */
#include "ui/offers/MainBoostDisplay.h"

#include "creature/boosts/BoostsManager.h"
#include "data/PersistentData.h"
#include "flow/IGameMediator.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/offers/BoostButton.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::UI::BoostsUI {
namespace {

constexpr int FirstLevel = 4;
constexpr float SlideDuration = 0.5f;

} // namespace

void MainBoostDisplay::Describe(Host::Fields& fields) {
    fields.Required("boostButtons", _boostButtons);
    fields.Optional("shouldDelayAppearance", _shouldDelayAppearance);
    fields.Optional("minMaxDelay", _minMaxDelay);
    fields.Optional("shouldSaveChosenIndex", _shouldSaveChosenIndex);
    fields.Optional("delayToDisappear", _delayToDisappear);
    fields.Required("rectTransform", _rectTransform);
    fields.Required("startPositionRT", _startPositionRT);
    if (_boostButtons.empty()) {
        fields.Fail("the panel needs at least one boost button");
    }
}

void MainBoostDisplay::Construct(Game::Player::BoostsManager& boostsManager, IABTestingService& /*abTestingService*/,
                                 ISaveLoadService& saveLoadService, IGameMediator& gameMediator,
                                 IAdvertisingService& advertisingService,
                                 Game::World::ILocationInfoHolder& locationInfoHolder) {
    _boostsManager = &boostsManager;
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _gameMediator = &gameMediator;
    _advertisingService = &advertisingService;
    _locationInfoHolder = &locationInfoHolder;
}

// All conditions must hold at once, and they are read only when the panel is created. Level 3 gets
// no offer; level 4 does, if it is an ordinary level with an advert ready and no boost active.
bool MainBoostDisplay::HasOffer() const {
    return _progressData->Level >= FirstLevel && !_locationInfoHolder->IsBonusLevel() &&
           !_locationInfoHolder->IsBossLevel() && _advertisingService->IsRewardedAvailable() &&
           !_boostsManager->ExistsActivatedBoost();
}

void MainBoostDisplay::OnCreate() {
    if (!HasOffer()) {
        GetObject().SetActive(false);
        return;
    }
    Show();
    _gameMediator->OnGameStarted.Add(this, &MainBoostDisplay::OnGameStarted);
}

void MainBoostDisplay::OnStart() {
    StartRoutine(ChooseBoost());
}

Host::Routine MainBoostDisplay::ChooseBoost() {
    if (_shouldDelayAppearance) {
        co_await Host::Wait(Host::Random::Range(_minMaxDelay));
    }
    // With three buttons and a last index of 1, the candidates are buttons 0 and 2. An index that
    // matches no button leaves them all in.
    _choosableButtons.clear();
    for (int i = 0; i < std::ssize(_boostButtons); ++i) {
        // A panel's only boost is offered again, rather than nothing ever after.
        if (i != _progressData->LastShownBoostIndex || _boostButtons.size() == 1) {
            _choosableButtons.push_back(_boostButtons[static_cast<std::size_t>(i)]);
        }
    }
    const Host::Ref<BoostButton> chosen = Host::Random::Pick(_choosableButtons);
    // The index is looked up in the full list, because positions in the candidate list shift. With
    // button 0 left out of three, the second candidate is button 2, not 1.
    if (_shouldSaveChosenIndex) {
        _progressData->LastShownBoostIndex =
            static_cast<int>(std::ranges::find(_boostButtons, chosen) - _boostButtons.begin());
    }
    chosen->GetObject().SetActive(true);
}

void MainBoostDisplay::OnGameStarted() {
    // Unsubscribing first means the timer is set by one start only.
    _gameMediator->OnGameStarted.RemoveAll(this);
    _delayTween.Replace(Host::Tweens::After(this, _delayToDisappear, [this] { Hide(); }));
}

void MainBoostDisplay::Show() {
    // The authored position is the slide's target, so it must be read before the panel jumps to
    // its starting point. Show therefore expects a panel at rest.
    const Host::Vec2 rest = _rectTransform->AnchoredPosition();
    _rectTransform->SetAnchoredPosition(_startPositionRT->AnchoredPosition());
    _moveTween.Replace(
        Host::Tweens::AnchoredMove(this, *_rectTransform, rest, SlideDuration).SetEase(Host::Ease::OutBack));
}

void MainBoostDisplay::Hide() {
    // Sharing _moveTween with Show lets the leave take over from an entrance. The object goes
    // inactive only after the slide, so the movement stays visible.
    _moveTween.Replace(
        Host::Tweens::AnchoredMove(this, *_rectTransform, _startPositionRT->AnchoredPosition(), SlideDuration)
            .SetEase(Host::Ease::InBack)
            .OnComplete([this] { GetObject().SetActive(false); }));
}

} // namespace Karvel::Scripts::UI::BoostsUI
