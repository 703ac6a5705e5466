/*
 * Plays the card reveal as a chain of tweens, each step started by the completion of the one
 * before. Two fake cards take turns: one leaves the window downwards while the other enters from
 * above. After the last roll the real card drops in, the props are switched off and the caller is
 * told.
 */
#include "ui/armory/ArmoryLotteryAnimation.h"

#include "host/widgets/Image.h"
#include "host/widgets/Mask.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {
namespace {

// Multiples of the current duration.
constexpr float RollLength = 0.5f;
constexpr float DropLength = 1.5f;

} // namespace

void FakeLotteryCard::Describe(Host::Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("iconImage", _iconImage);
}

void ArmoryLotteryAnimation::Describe(Host::Fields& fields) {
    fields.Required("mask", _mask);
    fields.Required("maskImage", _maskImage);
    fields.Required("mainCardRT", _mainCardRT);
    fields.Required("fakeCard1", _fakeCard1);
    fields.Required("fakeCard2", _fakeCard2);
    fields.Optional("cardsToRotate", _cardsToRotate);
    fields.Optional("cardRotateDuration", _cardRotateDuration);
    fields.Optional("durationMultiplier", _durationMultiplier);
    fields.Optional("initialCardPosition", _initialCardPosition);
    fields.Optional("middleCardPosition", _middleCardPosition);
    fields.Optional("endCardPosition", _endCardPosition);
    fields.Required("backgroundSprites", _backgroundSprites);
    fields.Required("iconSprites", _iconSprites);
}

void ArmoryLotteryAnimation::Animate(Host::Callback<> onComplete) {
    _onComplete = std::move(onComplete);
    // The duration and count carry over from roll to roll, so each run starts them afresh.
    _currentDuration = _cardRotateDuration;
    _rotationCount = 0;
    _mainCardRT->SetAnchoredPosition(_initialCardPosition);
    _fakeCard1->GetRectTransform().SetAnchoredPosition(_initialCardPosition);
    _fakeCard2->GetRectTransform().SetAnchoredPosition(_initialCardPosition);
    GiveRandomFaces(*_fakeCard1);
    RollTo(*_fakeCard1, _middleCardPosition).OnComplete([this] { Roll(); });
}

void ArmoryLotteryAnimation::Roll() {
    RollTo(*_fakeCard2, _middleCardPosition);
    // Both moves last equally long, so the completion of one is enough to continue the chain.
    RollTo(*_fakeCard1, _endCardPosition).OnComplete([this] { OnRolled(); });
}

// The card that has just left gets new faces and returns to the top while it is out of the window.
// The swap then makes _fakeCard1 the visible card again, as Roll and DropRealCard expect.
void ArmoryLotteryAnimation::OnRolled() {
    GiveRandomFaces(*_fakeCard1);
    _fakeCard1->GetRectTransform().SetAnchoredPosition(_initialCardPosition);
    std::swap(_fakeCard1, _fakeCard2);
    // By default there are eight rolls, and the duration grows seven times, from 0.25 to about
    // 0.49. A roll takes half of that, so it slows from 0.125 to about 0.24 seconds, and the final
    // drop takes about 0.73. Even with a count of 0, one roll is played.
    if (++_rotationCount < _cardsToRotate) {
        _currentDuration *= _durationMultiplier;
        Roll();
    } else {
        DropRealCard();
    }
}

void ArmoryLotteryAnimation::DropRealCard() {
    const float duration = _currentDuration * DropLength;
    Host::Tweens::AnchoredMove(this, _fakeCard1->GetRectTransform(), _endCardPosition, duration)
        .SetEase(Host::Ease::OutBack);
    Host::Tweens::AnchoredMove(this, *_mainCardRT, _middleCardPosition, duration)
        .SetEase(Host::Ease::OutBack)
        .OnComplete([this] { Finish(); });
}

void ArmoryLotteryAnimation::Finish() {
    _fakeCard1->GetObject().SetActive(false);
    _fakeCard2->GetObject().SetActive(false);
    // The mask goes only now, because until the drop ends it has to hide the cards outside the
    // window.
    _maskImage->SetEnabled(false);
    _mask->SetEnabled(false);
    // The callback comes last, so the caller finds only the real card, unmasked.
    _onComplete();
}

Host::Tween ArmoryLotteryAnimation::RollTo(const FakeLotteryCard& card, const Host::Vec2& position) {
    return Host::Tweens::AnchoredMove(this, card.GetRectTransform(), position, _currentDuration * RollLength)
        .SetEase(Host::Ease::Linear);
}

void ArmoryLotteryAnimation::GiveRandomFaces(const FakeLotteryCard& card) const {
    card.BackgroundImage().SetSprite(Host::Random::Pick(_backgroundSprites));
    card.IconImage().SetSprite(Host::Random::Pick(_iconSprites));
}

} // namespace Karvel::Scripts::NewGame::ArmorySystem
